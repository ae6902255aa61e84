#pragma once

#include "world/obstacles/actions/BaseObstacleAction.h"

namespace qv {

/// An obstacle that can be stood on, and that acts at every step of an overlap.
class SolidObstacleAction : public BaseObstacleAction {
public:
    using BaseObstacleAction::BaseObstacleAction;

    void trigger(ObstacleElement& obstacle, CharacterState& character) final;

protected:
    /// The character is over or under the obstacle for the first time.
    virtual void clear(ObstacleElement& obstacle, CharacterState& character);
    /// The character has been put on top.
    virtual void land(ObstacleElement& obstacle, CharacterState& character);
    /// A character that has not been over or under the obstacle has run into it.
    virtual void meetSide(ObstacleElement& obstacle, CharacterState& character) = 0;

private:
    /// Feet that were at most this far below the top a step ago still land on it.
    static constexpr double LANDING_TOLERANCE = 35;
};

} // namespace qv
