#pragma once

#include "world/obstacles/actions/SolidObstacleAction.h"

namespace qv {

/// A box, barrel, trunk or anvil: it holds the hero back until it is jumped.
class ObstacleActionBlock final : public SolidObstacleAction {
public:
    using SolidObstacleAction::SolidObstacleAction;

    std::string_view supportedActionTypeId() const override { return "block"; }

private:
    void clear(ObstacleElement& obstacle, CharacterState& character) override;
    void land(ObstacleElement& obstacle, CharacterState& character) override;
    void meetSide(ObstacleElement& obstacle, CharacterState& character) override;
};

} // namespace qv
