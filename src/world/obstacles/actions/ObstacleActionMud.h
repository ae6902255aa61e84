#pragma once

#include "world/obstacles/actions/OneShotObstacleAction.h"

namespace qv {

/// Mud: it holds the hero, leaning with the slope, for the length of a daze.
class ObstacleActionMud final : public OneShotObstacleAction {
public:
    using OneShotObstacleAction::OneShotObstacleAction;

    std::string_view supportedActionTypeId() const override { return "mud"; }

private:
    void hit(ObstacleElement& obstacle, CharacterState& character) override;
    void onDazeEnd();

    CharacterState* held_ = nullptr;
};

} // namespace qv
