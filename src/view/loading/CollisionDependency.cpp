/*
 * Queues one collision file for each ground block of the world that is not mirrored, and starts
 * the load only if none of them lacks an entry.
 */
#include "view/loading/CollisionDependency.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentCollisions.h"
#include "app/content/WorldContent.h"
#include "progress/MainModel.h"

namespace qv {

void CollisionDependency::init(Callback done) {
    const Callback complete = completion(std::move(done));
    const auto& paths = c_.cnt->cntCollisions->priv;
    bool allListed = true;
    for (const int id : c_.mainModel->currentWorld.content->blocks) {
        const GroundEntry* ground = c_.cnt->cntAssets->groundById(id);
        // A block without a ground entry is not skipped: it still has to have a collision path.
        if (ground != nullptr && ground->mirror) {
            continue;
        }
        if (const auto path = paths.find(std::to_string(id)); path != paths.end()) {
            c_.collisionsData->enque(path->second, complete, true);
        } else {
            Console::logError("No entry in collision.json for ground block:", id);
            // The loop goes on after a miss, so a single run logs all the missing ids.
            allListed = false;
        }
    }
    // As with a file that cannot be read, a world with a hole in its ground is never ready.
    if (allListed) {
        c_.collisionsData->load();
    }
}

} // namespace qv
