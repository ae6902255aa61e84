/*
 * Picks one resolution from the sorted listing of the skeleton folder and passes it to the
 * skeleton assets, which have to be queued before they are loaded.
 */
#include "app/assets/ContentSkeletonAssets.h"

#include "app/Context.h"
#include "app/assets/ResolutionFolder.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace qv {

void ContentSkeletonAssets::load(double wantedScale, Callback done) {
    const auto folders =
        ResolutionFolder::listIn(c.runtime.host.files, c.cnt->cntAtlasNames->priv.skeletonPath);
    if (folders.empty()) {
        return;
    }
    // The match is exact: with folders for 0.5 and 1, a wanted 0.5 takes the first, while 0.6
    // takes 1, the last in rising order.
    const auto wanted = std::ranges::find(folders, wantedScale, &ResolutionFolder::scale);
    const ResolutionFolder& chosen = wanted != folders.end() ? *wanted : folders.back();
    scale = chosen.scale;
    c.skeletonAssets->enque(std::move(done), chosen.path, scale);
    c.skeletonAssets->loadAssets();
}

} // namespace qv
