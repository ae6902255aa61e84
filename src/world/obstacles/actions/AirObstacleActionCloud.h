#pragma once

#include "world/obstacles/actions/OneShotObstacleAction.h"

namespace qv {

/// A storm cloud: it knocks the hero out of the sky, shield or no shield.
class AirObstacleActionCloud final : public OneShotObstacleAction {
public:
    using OneShotObstacleAction::OneShotObstacleAction;

    std::string_view supportedActionTypeId() const override { return "airHazard"; }

private:
    bool spares(const ObstacleElement& obstacle, const CharacterState& character) const override;
    void hit(ObstacleElement& obstacle, CharacterState& character) override;
    void pass(ObstacleElement& obstacle, CharacterState& character) override;
};

} // namespace qv
