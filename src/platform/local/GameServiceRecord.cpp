/*
 * Converts a record to JSON text and back; both directions must agree on the key names, or stored
 * progress is lost on the next load.
 */
#include "platform/local/GameServiceRecord.h"

#include "platform/core/Json.h"
#include "platform/core/JsonWriter.h"

namespace qv {

GameServiceRecord::Progress GameServiceRecord::Progress::fromJson(const Json& json) {
    return {json.get<int>("steps"), json.get<bool>("unlocked")};
}

GameServiceRecord GameServiceRecord::fromJson(const Json& json) {
    GameServiceRecord record;
    json.read("achievements", record.achievements);
    json.read("leaderboards", record.leaderboards);
    return record;
}

std::string GameServiceRecord::toJson() const {
    JsonWriter allProgress;
    // The map iterates in order of identifier, so equal records give their entries in the same
    // order, whatever order the achievements were earned in.
    for (const auto& [id, progress] : achievements) {
        allProgress.object(
            id, JsonWriter().number("steps", progress.steps).flag("unlocked", progress.unlocked));
    }
    JsonWriter allScores;
    for (const auto& [id, scores] : leaderboards) {
        allScores.list(id, scores);
    }
    return JsonWriter().object("achievements", allProgress).object("leaderboards", allScores).str();
}

} // namespace qv
