#pragma once

#include "world/obstacles/actions/SolidObstacleAction.h"

namespace qv {

/// A branch: it stuns a hero that runs into it, and holds nobody back.
class ObstacleActionBranch final : public SolidObstacleAction {
public:
    using SolidObstacleAction::SolidObstacleAction;

    std::string_view supportedActionTypeId() const override { return "branch"; }

private:
    static constexpr double BANG_WHEN_VX = 2;

    void meetSide(ObstacleElement& obstacle, CharacterState& character) override;
};

} // namespace qv
