/*
 * Keeps a mission's count against its goal and ties it to the player's record. The constructor may
 * restore the count, subclasses raise it through countTo, and reaching the goal completes the
 * mission.
 */
#include "world/missions/BaseMissionCountable.h"

#include "app/Context.h"
#include "app/content/MissionEntry.h"
#include "progress/MainModel.h"

#include <algorithm>

namespace qv {

BaseMissionCountable::BaseMissionCountable(const Setup& setup, Persistence persistence)
    : BaseMission(setup), countRequired(entry.count), inManyGames(!entry.inOneGame),
      saved_(persistence == Persistence::CarriedOver ? inManyGames
                                                     : persistence != Persistence::Never) {
    // Under AlwaysSaved a one-run mission writes its count but starts from 0, while Always
    // restores it whatever the entry says.
    const bool restored = persistence == Persistence::Always || (saved_ && inManyGames);
    const auto& records = c_.mainModel->player.missions.activeMissions;
    if (const auto record = records.find(baseId); restored && record != records.end()) {
        count = record->second.count.value_or(0);
    }
}

int BaseMissionCountable::togo() const {
    return std::min(std::max(0, countRequired - count), countRequired);
}

void BaseMissionCountable::clearForNewGame() {
    if (!inManyGames) {
        count = 0;
    }
}

void BaseMissionCountable::countTo(int newCount) {
    if (newCount != count) {
        count = newCount;
        if (saved_) {
            c_.mainModel->player.missions.updateMission(baseId, count);
        }
    }
    // Tested even when the count has not changed, so one restored at its goal completes on the
    // next call.
    if (count >= countRequired) {
        removeSelf();
    }
}

} // namespace qv
