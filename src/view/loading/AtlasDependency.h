#pragma once

#include "view/loading/WorldAssetLoader.h"

namespace qv {

/// Loads the world's texture atlases, and the skeletons' atlas at the same resolution.
class AtlasDependency final : public WorldAssetLoader {
public:
    using WorldAssetLoader::WorldAssetLoader;

    /// The resolution is chosen before this returns.
    void init(Callback done);

private:
    /// Names the interface's atlas folder when it is missing: what fails for want of it does not.
    void checkInterfaceAtlas() const;
    void checkSkeletonAtlas();
    void findAtlasesOfWorldElements();
    void loadAtlases();

    Callback done_;
};

} // namespace qv
