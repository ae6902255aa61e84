#pragma once

#include "view/loading/WorldAssetLoader.h"

#include <string>
#include <vector>

namespace qv {

/// Loads the large pictures that are in no atlas: the sky, the mountains and the help pages.
class StaticAssetsDependency final : public WorldAssetLoader {
public:
    /// The texture scale from which the full-size sky and mountains are used.
    static constexpr double SCALE_TRESHOLD = 0.6;

    using WorldAssetLoader::WorldAssetLoader;

    /// The resolution of the atlases must have been chosen.
    void init(Callback done, const std::vector<std::string>& paths);

    /// Ends the names of the sky and the mountains at the resolution that `init` chose.
    std::string SUFFIX_NAME;
};

} // namespace qv
