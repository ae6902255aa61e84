#pragma once

#include <string_view>

namespace qv {

class CharacterState;
class ObstacleElement;
struct ObstacleActionEntry;

/// What a kind of obstacle does to a character. One instance serves every obstacle of its kind.
class IObstacleAction {
public:
    virtual ~IObstacleAction() = default;

    /// Called at every step that the character spends within the obstacle's broad box.
    virtual void trigger(ObstacleElement& obstacle, CharacterState& character) = 0;
    /// The `runtime.action` that it serves.
    virtual std::string_view supportedActionTypeId() const = 0;
    virtual void setContentEntity(const ObstacleActionEntry& entry) = 0;
    /// Ends the listeners, timers and fades of the last run.
    virtual void reset() = 0;
};

} // namespace qv
