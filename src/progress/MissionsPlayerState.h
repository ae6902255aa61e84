#pragma once

#include <map>
#include <optional>

namespace qv {

class JsonWriter;
class SaveReader;

struct MissionRecord {
    /// The progress of a mission that counts over several runs, once it has any.
    std::optional<int> count;
    bool finished = false;

    bool operator==(const MissionRecord&) const = default;
};

/// Which missions the player has been given, and how far each has come.
class MissionsPlayerState final {
public:
    void createNewMission(int id);
    /// Logs an error for a mission that is not active.
    void updateMission(int id, int count);
    /// Does nothing for a mission that is not active.
    void finishMission(int id);
    void initDefault() { *this = {}; }

    void serializeToJson(JsonWriter& player) const;
    void deserializeFromJson(const SaveReader& player);

    /// Every mission ever given, by id.
    std::map<int, MissionRecord> storedMissions;
    /// Those of them that are not finished.
    std::map<int, MissionRecord> activeMissions;
    int completedNum = 0;
};

} // namespace qv
