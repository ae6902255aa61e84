#pragma once

#include "view/loading/WorldAssetLoader.h"

namespace qv {

/// Loads the skeleton descriptions of the world's heroes and pursuers, and of the logo.
class AnimationDependency final : public WorldAssetLoader {
public:
    using WorldAssetLoader::WorldAssetLoader;

    void init(Callback done);
};

} // namespace qv
