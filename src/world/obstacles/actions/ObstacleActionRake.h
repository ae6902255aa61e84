#pragma once

#include "world/obstacles/actions/IObstaclePreparer.h"
#include "world/obstacles/actions/OneShotObstacleAction.h"

namespace qv {

/// A rake: it lies flat until it is stepped on, then springs up and dazes the hero.
class ObstacleActionRake final : public OneShotObstacleAction, public IObstaclePreparer {
public:
    using OneShotObstacleAction::OneShotObstacleAction;

    std::string_view supportedActionTypeId() const override { return "rake"; }
    void prepareView(ObstacleViewPort& view) override;

private:
    void hit(ObstacleElement& obstacle, CharacterState& character) override;
    double passLine(const ObstacleElement& obstacle) const override;
};

} // namespace qv
