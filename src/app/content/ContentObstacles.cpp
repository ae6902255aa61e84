/*
 * Loads the obstacles and the behaviours behind them, and serves both by id. Loading runs in a
 * fixed order: index the obstacle entries, create one behaviour of each class, then give each
 * listed action's settings to the behaviour with that type id. Callers share these behaviour
 * objects and whatever state they hold, which is why they can be reset together.
 */
#include "app/content/ContentObstacles.h"

#include "app/Console.h"
#include "app/content/ContentEntries.h"
#include "world/obstacles/actions/AirObstacleActionCloud.h"
#include "world/obstacles/actions/ObstacleActionBlock.h"
#include "world/obstacles/actions/ObstacleActionBranch.h"
#include "world/obstacles/actions/ObstacleActionFire.h"
#include "world/obstacles/actions/ObstacleActionMud.h"
#include "world/obstacles/actions/ObstacleActionRake.h"
#include "world/obstacles/actions/ObstacleActionTrap.h"

namespace qv {

namespace {

/// Indexes one of the file's two lists by id, skipping section labels.
template <class Entry>
std::map<std::string, Entry, std::less<>> indexObstacleList(const Json& root, const char* key) {
    std::map<std::string, Entry, std::less<>> index;
    if (!root.has(key)) {
        return index;
    }
    readEntries<Entry>(root[key], "ContentObstacles", [&index](Entry entry) {
        // Copied before the move below, because the error message still needs the id after the
        // entry has been given away.
        const std::string id = entry.id;
        // The first entry with an id wins: emplace leaves the map unchanged for a later one, which
        // is logged and dropped.
        if (!index.emplace(id, std::move(entry)).second) {
            Console::logError("One of obstacle has duplicated id! Obj.id:", id);
        }
    });
    return index;
}

} // namespace

const ObstacleEntry* ContentObstacles::getById(std::string_view id) const {
    const auto found = obstacles_.find(id);
    return found == obstacles_.end() ? nullptr : &found->second;
}

IObstacleAction* ContentObstacles::getActionForTypeId(std::string_view typeId) const {
    IObstacleAction* action = findAction(typeId);
    if (!action) {
        Console::logError("Unsupported action type:", typeId);
    }
    return action;
}

void ContentObstacles::resetActions() {
    for (const auto& action : actions_) {
        action->reset();
    }
}

template <class... Actions>
void ContentObstacles::createActions() {
    (actions_.push_back(std::make_unique<Actions>(c)), ...);
}

void ContentObstacles::onLoaded(const Json& root) {
    if (!root.has("obstacles")) {
        // Loading goes on after this error: the obstacle index is then empty, but the behaviours
        // are still created.
        Console::logError("Obstacles Json has no obstacles property!", filePath);
    }
    obstacles_ = indexObstacleList<ObstacleEntry>(root, "obstacles");
    // Must come before the loop below, which searches these objects for the owner of each settings
    // entry.
    createActions<ObstacleActionBlock, ObstacleActionBranch, ObstacleActionFire, ObstacleActionMud,
                  ObstacleActionRake, ObstacleActionTrap, AirObstacleActionCloud>();
    for (const auto& [id, entry] : indexObstacleList<ObstacleActionEntry>(root, "actions")) {
        // Uses the silent search rather than getActionForTypeId, so that an unsupported type is
        // logged once, with a message that points at the actions list.
        if (IObstacleAction* action = findAction(id)) {
            action->setContentEntity(entry);
        } else {
            Console::logError("One of action types '", id,
                              "', defined in obstacles->actions is not supported action type!");
        }
    }
}

IObstacleAction* ContentObstacles::findAction(std::string_view typeId) const {
    for (const auto& action : actions_) {
        if (action->supportedActionTypeId() == typeId) {
            return action.get();
        }
    }
    return nullptr;
}

} // namespace qv
