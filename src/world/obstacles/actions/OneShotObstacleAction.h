#pragma once

#include "world/obstacles/actions/BaseObstacleAction.h"

namespace qv {

/// An obstacle that acts once per placement: it either hits the character or is passed.
class OneShotObstacleAction : public BaseObstacleAction {
public:
    using BaseObstacleAction::BaseObstacleAction;

    void trigger(ObstacleElement& obstacle, CharacterState& character) final;

protected:
    virtual void hit(ObstacleElement& obstacle, CharacterState& character) = 0;
    virtual void pass(ObstacleElement& obstacle, CharacterState& character);
    /// Whether a character that touches the obstacle passes all the same; a shielded one does.
    virtual bool spares(const ObstacleElement& obstacle, const CharacterState& character) const;
    /// The world x beyond which a foot has passed the obstacle.
    virtual double passLine(const ObstacleElement& obstacle) const;
};

} // namespace qv
