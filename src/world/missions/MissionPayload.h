#pragma once

#include <string>
#include <string_view>

namespace qv {

class CharacterState;
struct CollectableEntry;

/// What comes with a deed reported to the missions. It converts from each kind of value that
/// `MissionTypes` names, and refers to that value for the length of the report.
struct MissionPayload {
    // NOLINTBEGIN(google-explicit-constructor)
    MissionPayload() = default;
    MissionPayload(const CharacterState& character) : hero(&character) {}
    MissionPayload(const CollectableEntry& collectable);
    MissionPayload(const std::string& contentId) : id(contentId) {}
    MissionPayload(std::string_view contentId) : id(contentId) {}
    MissionPayload(double value) : number(value) {}
    // NOLINTEND(google-explicit-constructor)

    const CharacterState* hero = nullptr;
    /// Of a collectable, an obstacle or a pursuer.
    std::string_view id;
    /// A power-up's id, or a length.
    double number = 0;
};

} // namespace qv
