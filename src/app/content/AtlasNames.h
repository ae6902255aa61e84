#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv {

class Json;

/// Where the pictures outside the texture atlases, and the skeletons, are found.
struct AtlasNames {
    struct Theme {
        static Theme fromJson(const Json& json);

        /// The layout scale that the picture is drawn for.
        double scale = 1;
        std::string path;
    };

    static AtlasNames fromJson(const Json& json);

    std::vector<Theme> splashTheme;
    std::string splashLogo;
    std::string splashLoadingZero;
    std::string splashLoadingComplete;
    std::string skeletonPath;
    std::vector<std::string> staticData;
    std::string logoJsonPath;
    std::string logoJsonName;
    /// From the name of a skeleton description, such as "chickenJson", to its folder.
    std::map<std::string, std::string> skeletonFolders;
};

} // namespace qv
