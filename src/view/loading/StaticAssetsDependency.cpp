/*
 * Picks the picture size from the atlas scale and queues the static pictures, adding size and
 * extension to those that come in two sizes.
 */
#include "view/loading/StaticAssetsDependency.h"

#include "app/Context.h"
#include "app/assets/ContentScaledAssetsMap.h"
#include "app/assets/Resources.h"
#include "app/content/Content.h"

namespace qv {

void StaticAssetsDependency::init(Callback done, const std::vector<std::string>& paths) {
    const Callback complete = completion(std::move(done));
    SUFFIX_NAME = c_.cnt->cntScaledAssetsAtlasMap->finalScaleNum >= SCALE_TRESHOLD ? "_100" : "_50";
    for (const std::string& path : paths) {
        // The match is on any part of the path. At a scale of 0.5 "a/sky" becomes "a/sky_50.png",
        // while other paths must already carry their extension.
        const bool hasSizes =
            path.find("sky") != std::string::npos || path.find("back") != std::string::npos;
        c_.staticData->enque(hasSizes ? path + SUFFIX_NAME + ".png" : path, complete, true);
    }
    c_.staticData->load();
}

} // namespace qv
