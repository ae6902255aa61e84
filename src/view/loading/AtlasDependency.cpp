/*
 * Runs a chain of steps, each started by the callback of the one before. The queued folders are
 * read first, then the skeletons' atlas is loaded at the scale found there. After that the world
 * elements are matched to their atlases, and finally the atlas files themselves are loaded. The
 * callbacks hold a bare pointer to this object, so it must outlive the chain.
 */
#include "view/loading/AtlasDependency.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/assets/ContentScaledAssetsMap.h"
#include "app/assets/ContentSkeletonAssets.h"
#include "app/content/Content.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "progress/MainModel.h"

#include <algorithm>

namespace qv {

void AtlasDependency::init(Callback done) {
    // Kept in a member because the atlases are queued only in loadAtlases, long after the argument
    // of init is gone.
    done_ = completion(std::move(done));
    ContentScaledAssetsMap& map = *c_.cnt->cntScaledAssetsAtlasMap;
    for (const std::string& folder : c_.mainModel->currentWorld.content->loadScaledAssets) {
        map.addDirToQueue(folder);
    }
    map.startLoading(c_.layouts->globalElementsScale(), [this] { checkSkeletonAtlas(); });
}

void AtlasDependency::checkInterfaceAtlas() const {
    const ContentScaledAssetsMap& map = *c_.cnt->cntScaledAssetsAtlasMap;
    const bool found = std::ranges::any_of(map.atlasPaths(), [](const std::string& path) {
        return Atlas::nameFromPath(path) == Assets::INTERFACE_ATLAS;
    });
    // With no chosen folder there is no path to name, so nothing is logged here; loadAtlases
    // reports an empty list itself.
    if (!found && !map.chosenFolder().empty()) {
        Console::logError("Missing atlas folder:",
                          map.chosenFolder() + "/" + std::string(Assets::INTERFACE_ATLAS));
    }
}

void AtlasDependency::checkSkeletonAtlas() {
    checkInterfaceAtlas();
    // finalScaleNum is read here, so this step has to follow startLoading.
    c_.cnt->cntSkeletonAssets->load(c_.cnt->cntScaledAssetsAtlasMap->finalScaleNum, [this] {
        findAtlasesOfWorldElements();
        loadAtlases();
    });
}

void AtlasDependency::findAtlasesOfWorldElements() {
    const ContentScaledAssetsMap& map = *c_.cnt->cntScaledAssetsAtlasMap;
    // The loop overwrites this on each miss, so one message names the last texture without an
    // atlas, however many there are. The pointer stays good because the loop never resizes the
    // elements.
    const WorldPicture* lastMissing = nullptr;
    for (WorldElementEntry& element : c_.cnt->cntWorldElements->elements) {
        for (std::optional<WorldPicture>* part : {&element.rear, &element.mid, &element.front}) {
            if (!part->has_value()) {
                continue;
            }
            WorldPicture& picture = **part;
            picture.atlas = map.getAtlasNameForTexture(picture.tex);
            picture.atlasScale = map.getAtlasScale(picture.atlas);
            if (picture.atlas.empty()) {
                lastMissing = &picture;
            }
        }
    }
    if (lastMissing != nullptr) {
        Console::logError(
            "One of world element that is given in content in not defined in any atlas:",
            lastMissing->tex);
    }
}

void AtlasDependency::loadAtlases() {
    const std::vector<std::string>& paths = c_.cnt->cntScaledAssetsAtlasMap->atlasPaths();
    if (paths.empty()) {
        Console::logError("No texture atlas found in the world's 'loadScaledAssets' folders");
        // done_ is not called on this path, so loaded() stays false and the scene is never
        // reported ready.
        return;
    }
    for (const std::string& path : paths) {
        c_.assets->enque(done_, path);
    }
    c_.assets->loadAssets();
}

} // namespace qv
