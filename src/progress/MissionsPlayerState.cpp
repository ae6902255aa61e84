/*
 * Keeps each mission in a stored record and, until it is finished, in an active one too, and
 * changes both together. Only the stored records are saved; loading replays them through the
 * public methods, which rebuilds the active set and the number completed.
 */
#include "progress/MissionsPlayerState.h"

#include "app/Console.h"
#include "platform/core/JsonWriter.h"
#include "progress/save/SaveReader.h"

namespace qv {

void MissionsPlayerState::createNewMission(int id) {
    activeMissions[id] = storedMissions[id] = {};
}

void MissionsPlayerState::updateMission(int id, int count) {
    // Tested first because `operator[]` would otherwise create a record for an unknown id.
    if (!activeMissions.contains(id) || !storedMissions.contains(id)) {
        Console::logError("Cannot find mission with id: " + std::to_string(id));
        return;
    }
    activeMissions[id].count = storedMissions[id].count = count;
}

void MissionsPlayerState::finishMission(int id) {
    // `erase` returns 0 for a mission that is already finished, so it is not counted twice.
    if (activeMissions.erase(id) > 0) {
        storedMissions[id] = {.count = std::nullopt, .finished = true};
        ++completedNum;
    }
}

void MissionsPlayerState::serializeToJson(JsonWriter& player) const {
    JsonWriter records;
    for (const auto& [id, mission] : storedMissions) {
        JsonWriter record;
        if (mission.finished) {
            record.flag("finished", true);
        } else if (mission.count) {
            record.number("count", *mission.count);
        }
        // A mission without progress is still saved, as an empty object, so that loading gives it
        // to the player again.
        records.object(std::to_string(id), record);
    }
    player.object("missions", records);
}

void MissionsPlayerState::deserializeFromJson(const SaveReader& player) {
    initDefault();
    for (const auto& [id, record] : player["missions"].numberedMembers()) {
        if (!record.isObject()) {
            continue;
        }
        createNewMission(id);
        if (record["finished"].exists()) {
            finishMission(id);
        } else if (const auto count = record["count"].integer()) {
            updateMission(id, *count);
        }
    }
}

} // namespace qv
