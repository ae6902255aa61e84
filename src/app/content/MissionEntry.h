#pragma once

#include <optional>
#include <string>

namespace qv {

class Json;

/// One mission of missions.json.
struct MissionEntry {
    static MissionEntry fromJson(const Json& json);

    int id = 0;
    /// The name of one of `MissionTypes`.
    std::string type;
    /// Experience, paid after the run.
    int reward = 0;
    /// The goal, and the argument of `description`.
    int count = 0;
    /// Progress does not carry over to the next run.
    bool inOneGame = false;
    /// The collectable, obstacle or power-up that counts; empty for any.
    std::string itemName;
    /// The secondary pursuer that counts; empty for any.
    std::string npcId;
    /// The metres between which a run must end, both included.
    std::optional<int> Begin;
    std::optional<int> End;
    /// A translation key.
    std::string description;
    /// The name of an icon constant of `UiTexturesEnum`.
    std::string asset;
};

} // namespace qv
