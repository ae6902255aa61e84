/*
 * Turns the character ids of the current world into skeleton file paths, queues them together with
 * the logo's path and then starts the load.
 */
#include "view/loading/AnimationDependency.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"
#include "app/content/HeroEntry.h"
#include "app/content/NpcEntry.h"
#include "app/content/WorldContent.h"
#include "progress/MainModel.h"

namespace qv {

void AnimationDependency::init(Callback done) {
    const Callback complete = completion(std::move(done));
    const AtlasNames& names = c_.cnt->cntAtlasNames->priv;

    // Two lookups lead to a path: the id gives the skeleton's name, and the name gives its folder,
    // so name "a" in folder "b" is queued as "b/a.json". If either lookup fails, the id is logged
    // and skipped while the others still load.
    const auto enqueSkeletons = [&](const std::vector<std::string>& ids, const auto& entries) {
        for (const std::string& id : ids) {
            const auto entry = entries.find(id);
            if (entry == entries.end()) {
                Console::logError("The world names a character that has no entry:", id);
                continue;
            }
            const std::string& name = entry->second.json;
            const auto folder = names.skeletonFolders.find(name);
            if (folder == names.skeletonFolders.end()) {
                Console::logError("No folder in atlasNames.json for skeleton:", name);
                continue;
            }
            c_.animationsData->enque(folder->second + "/" + name + ".json", complete);
        }
    };

    const WorldContent& world = *c_.mainModel->currentWorld.content;
    enqueSkeletons(world.hero, c_.cnt->cntHero->priv);
    enqueSkeletons(world.npcs, c_.cnt->cntNpc->priv);
    // Queued whatever happened to the characters, so the queue holds at least this path when load
    // is called.
    c_.animationsData->enque(names.logoJsonPath, complete);
    c_.animationsData->load();
}

} // namespace qv
