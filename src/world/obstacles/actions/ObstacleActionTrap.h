#pragma once

#include "world/obstacles/actions/OneShotObstacleAction.h"

namespace qv {

/// An iron trap: it snaps shut on a hero that steps or drops into it, which may end the run.
class ObstacleActionTrap final : public OneShotObstacleAction {
public:
    using OneShotObstacleAction::OneShotObstacleAction;

    std::string_view supportedActionTypeId() const override { return "trap"; }

private:
    // Where the foot is held, from the trap's point. Only the lift turns with the trap.
    static constexpr double HOLD_AHEAD = 30;
    static constexpr double HOLD_LIFT = 40;

    bool spares(const ObstacleElement& obstacle, const CharacterState& character) const override;
    void hit(ObstacleElement& obstacle, CharacterState& character) override;
    void putInTrap(ObstacleElement& obstacle, CharacterState& character);
    static void pin(const ObstacleElement& obstacle, CharacterState& character);
    void onDazeEnd();

    /// The trap that holds the hero. What ends the daze need not be this one.
    ObstacleElement* shutTrap_ = nullptr;
    CharacterState* held_ = nullptr;
};

} // namespace qv
