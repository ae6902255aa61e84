#pragma once

#include "view/loading/WorldAssetLoader.h"

namespace qv {

/// Loads the collision pictures of the world's ground blocks. A mirrored block needs none: it uses
/// that of the block it mirrors.
class CollisionDependency final : public WorldAssetLoader {
public:
    using WorldAssetLoader::WorldAssetLoader;

    void init(Callback done);
};

} // namespace qv
