#pragma once

#include "platform/core/Timers.h"
#include "platform/tween/Tween.h"
#include "world/obstacles/actions/OneShotObstacleAction.h"

namespace qv {

/// A camp fire: the hero hops, and slows to a stop in a trail of smoke, which may end the run.
class ObstacleActionFire final : public OneShotObstacleAction {
public:
    using OneShotObstacleAction::OneShotObstacleAction;

    std::string_view supportedActionTypeId() const override { return "fire"; }

private:
    static constexpr double FADE_SECONDS = 1;
    static constexpr Millis FIRST_SMOKE_DELAY = 100;
    static constexpr Millis SMOKE_PERIOD = 90;
    static constexpr double SMOKE_CHANCE = 0.8;

    void hit(ObstacleElement& obstacle, CharacterState& character) override;
    void smokeAfter(Millis delay);
    void stopBurning();
    void onDazeEnd();

    CharacterState* burning_ = nullptr;
    Tween speedFade_;
    TimerId smokeTimer_;
};

} // namespace qv
