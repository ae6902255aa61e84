#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

namespace qv {

class EngineContext;
class HeroState;

/// The time between the hero being stopped and the end of the run, in which the player may take a
/// second chance. It announces the game over once.
class GameOverCountdown final : public Owner {
public:
    GameOverCountdown(HeroState& hero, EngineContext& ec);

    /// The run is in play: newly prepared, or saved by a second chance.
    void reset();
    /// Does nothing if the countdown has been started already.
    void start();
    /// Lets the player see the obstacle strike first.
    void startAfterObstacle();

private:
    static constexpr Millis OBSTACLE_DELAY = 500;

    void cancel();
    void onRessurectionAborted();
    void endRun();
    /// Closing the game while the hero is held lets the offer of a second chance lapse: for the
    /// player the run ended when the hero was caught.
    void beforeExit();

    HeroState& hero_;
    EngineContext& ec_;
    Owner timers_;
    bool started_ = false;
    bool dispatchedGameOver_ = false;
};

} // namespace qv
