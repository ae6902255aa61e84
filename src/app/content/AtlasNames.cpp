/*
 * Reads the paths of splash pictures and skeletons from JSON. Fixed fields are read by name, while
 * the skeleton folders are collected from whatever members follow a naming pattern.
 */
#include "app/content/AtlasNames.h"

#include "platform/core/Json.h"

namespace qv {

AtlasNames::Theme AtlasNames::Theme::fromJson(const Json& json) {
    return {json.get<double>("scale"), json.get<std::string>("path")};
}

AtlasNames AtlasNames::fromJson(const Json& json) {
    AtlasNames names;
    json.read("splashTheme", names.splashTheme);
    json.read("splashLogo", names.splashLogo);
    json.read("splashLoadingZero", names.splashLoadingZero);
    json.read("splashLoadingComplete", names.splashLoadingComplete);
    json.read("skeletonPath", names.skeletonPath);
    json.read("staticData", names.staticData);
    json.read("logoJsonPath", names.logoJsonPath);
    json.read("logoJsonName", names.logoJsonName);
    // An empty list is rejected here, at loading, with the field named.
    if (names.splashTheme.empty()) {
        json["splashTheme"].fail("must not be empty");
    }
    for (const auto& [name, value] : json.members()) {
        // The suffix decides: "chickenJson" is taken as a skeleton, but "logoJsonPath" and
        // "logoJsonName" are not, as they merely contain the word.
        if (name.ends_with("Json")) {
            names.skeletonFolders[name] = value.as<std::string>();
        }
    }
    return names;
}

} // namespace qv
