/*
 * Turns a stopped hero into a finished run after a delay, unless the player is offered or takes a
 * second chance first. Both timer stages belong to one owner, so cancel() stops whichever is
 * pending. The timer, a declined offer and the closing of the game can each end the run, and
 * dispatchedGameOver_ lets only the first of them count until reset().
 */
#include "run/hero/GameOverCountdown.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "engine/EngineContext.h"
#include "platform/core/Timers.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"

namespace qv {

GameOverCountdown::GameOverCountdown(HeroState& hero, EngineContext& ec) : hero_(hero), ec_(ec) {
    WndToGameStateMediator& bus = ec.hudMediator->wndToState;
    bus.on(WndToGameStateMediator::POSSIBLE_RESSURECTION, this, &GameOverCountdown::cancel);
    bus.on(WndToGameStateMediator::RESSURECTION_ABORTED, this,
           &GameOverCountdown::onRessurectionAborted);
    hero.c.mainModel->on(MainModel::BEFORE_EXIT_SAVE, this, &GameOverCountdown::beforeExit);
}

void GameOverCountdown::reset() {
    cancel();
    dispatchedGameOver_ = false;
}

void GameOverCountdown::start() {
    if (started_) {
        return;
    }
    // Set before the timer is queued, so that further calls cannot start a second countdown.
    // cancel() clears it again.
    started_ = true;
    hero_.c.timers.after(timers_, hero_.c.defaults().gameOverNpcCaughtHeroDuration, [this] {
        // The hero may be back in play by the time the timer fires, and then the run must go on.
        if (hero_.fsm->isStopped()) {
            endRun();
        }
    });
}

void GameOverCountdown::startAfterObstacle() {
    // started_ stays false during this delay. The wait after an obstacle is therefore 500 ms plus
    // the usual duration.
    hero_.c.timers.after(timers_, OBSTACLE_DELAY, [this] {
        hero_.movementNotifier.showHopWhenCaught();
        start();
    });
}

void GameOverCountdown::cancel() {
    timers_.cancelCallbacks();
    started_ = false;
}

void GameOverCountdown::onRessurectionAborted() {
    cancel();
    endRun();
    hero_.endDazeState();
}

void GameOverCountdown::endRun() {
    if (dispatchedGameOver_) {
        return;
    }
    // Set before the calls below, so that a listener which leads back here finds the end already
    // announced.
    dispatchedGameOver_ = true;
    hero_.gsc.gameState->credit->runOver();
    ec_.hudMediator->stateToWnd.gameOver();
    GameStats& stats = hero_.gsc.gameState->stats;
    stats.timeEnd();
    hero_.gsc.achievements->update(AchievementTypes::GAME_OVER_IN_FIRST_X_METRES, stats.distance);
}

void GameOverCountdown::beforeExit() {
    // The flag is set only if the hero is stopped, because && skips the exchange otherwise. Here
    // the run is credited, but no game over is sent to the windows.
    if (hero_.fsm->isStopped() && !std::exchange(dispatchedGameOver_, true)) {
        hero_.gsc.gameState->credit->runOver();
    }
}

} // namespace qv
