/*
 * Turns stage frames into simulation steps and animation time. Reaching the stage leads through
 * `loadWorld` to `build`, and the world view then calls back into `init`, which prepares a run for
 * `go` to start. `loop_` decides what a frame moves: `Idle` the camera and views, `Run` the
 * simulation as well, `None` nothing. `isPaused` is a separate flag that does not stop the frames
 * by itself.
 */
#include "engine/Engine.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "platform/Runtime.h"
#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "progress/social/LocalNotifications.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/HudPort.h"
#include "run/pursuers/NpcCollection.h"
#include "view/Camera.h"
#include "view/WorldView.h"
#include "view/loading/Dependency.h"
#include "world/ground/Blocks.h"
#include "world/ground/Modules.h"

#include <algorithm>

namespace qv {

Engine::Engine(Context& c) : ec(c, *this), c_(c), gestures_(ec), frameRateProbe_(c) {
    c.engine = this;
    c.notifications->registerListeners();
    on(ADDED_TO_STAGE, this, &Engine::loadWorld);
    on(ENTER_FRAME, this, &Engine::onFrame);
}

// Members are destroyed before the base class, so a view still held by `Container` would outlive
// `ec`.
Engine::~Engine() {
    // The world view points into the game state, so it has to go first.
    removeChildren();
}

void Engine::loadWorld() {
    off(ADDED_TO_STAGE, this, &Engine::loadWorld);
    ec.dependency->init(guarded([this] { build(); }));
}

void Engine::build() {
    ec.hudMediator = std::make_unique<Mediator>();
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::SLOW_DOWN, this, &Engine::onSlowDown);
    ec.gameState = std::make_unique<GameState>(c_, ec);
    ec.camera = std::make_unique<Camera>(c_, ec);
    ec.cameraPort = ec.camera.get();
    ec.worldView = std::make_shared<WorldView>(c_, ec, guarded([this] { init(); }));
    ec.worldViewPort = ec.worldView.get();
    ec.gameState->gsc.blocks->modules->initModulesFromWorld();
    // This completes the view's layers, and the view then has the first run prepared.
    addChild(ec.worldView);
}

void Engine::init() {
    isPaused = true;
    // Drops a screenshot still waiting from the last run, so that its flag can be cleared for the
    // next one.
    runScope_.cancelCallbacks();
    screenShotRequested_ = false;
    animationScheduler.purge();

    ec.gameState->init();
    ec.worldView->init();
    ec.camera->init();
    // A run that ended in slow motion must not hand its dividers to the next.
    onSlowDown(false);
    ec.registerListeners();
    // Listeners run before `loop_` is set below, so a `go` called from one would be overridden by
    // `Idle`.
    dispatch(EVENT_INITIALIZED, &ec);

    lastUpdate_ = c_.clock.millis();
    loop_ = Loop::Idle;
}

void Engine::go() {
    isPaused = false;
    GameState& state = *ec.gameState;
    state.gsc.hero->start();
    state.stats.timeStart();
    state.gsc.npcs->primaryNpc->gameStart();
    ec.camera->switchMode(Camera::MODE_NORMAL);
    gestures_.init();
    enable(true);
}

void Engine::pause() {
    isPaused = !isPaused;
    enable(!isPaused);
    ec.gameState->stats.pause(isPaused);
}

void Engine::suspend(bool active) {
    if (active && !isPaused) {
        ec.hudPort->enterPause();
    }
}

// `loop_` stays at `Run`, which is why the steps go on after the end.
void Engine::finish() {
    ec.gameState->finish();
    isPaused = true;
}

// Restarting both times keeps the length of a pause out of the next frame's elapsed time, and
// makes the frame rate probe begin its wait anew.
void Engine::enable(bool on) {
    loop_ = on ? Loop::Run : Loop::None;
    lastUpdate_ = engineLaunchedTime_ = c_.clock.millis();
}

void Engine::onFrame() {
    const Millis now = c_.clock.millis();
    // A frame of 16 ms gives 3 steps, one of 3 ms still gives 1, and one of 250 ms is cut from 50
    // steps to 20. The cut holds for the steps only: animations get the whole elapsed time.
    const Millis elapsed = now - lastUpdate_;
    // What is left of the frame after its whole steps is dropped, not carried over.
    const int steps =
        static_cast<int>(std::clamp<Millis>(elapsed / FRAME_PERIOD, 1, MAX_STEPS_PER_FRAME));
    lastUpdate_ = now;

    if (loop_ == Loop::Run) {
        onUpdate(steps, elapsed);
        frameRateProbe_.calculateFps(now, engineLaunchedTime_);
    } else if (loop_ == Loop::Idle && !isRenderingPaused) {
        onReadyToGo(steps, elapsed);
    }
}

void Engine::onReadyToGo(int steps, Millis elapsed) {
    const double seconds = animationSeconds(elapsed);
    ec.camera->update(steps);
    ec.worldView->update(seconds);
    animationScheduler.advanceTime(seconds);
}

void Engine::onUpdate(int steps, Millis elapsed) {
    const HeroPowerUpParams& modifiers = ec.gameState->gsc.hero->powerUpParams;
    for (int step = 0; step < steps; ++step) {
        // Both factors are read anew for each step, so a change made during one step already
        // counts in the next.
        ec.gameState->update(physicsDivider_ * modifiers.clockPowerup_slowTimeBy);
    }
    // Worked out after the steps, so that a slow-down they set off applies to this frame's
    // animations.
    const double seconds = animationSeconds(elapsed);
    ec.worldView->update(seconds);
    ec.camera->update(steps);
    animationScheduler.advanceTime(seconds);
}

double Engine::animationSeconds(Millis elapsed) const {
    // With a divider of 2, a frame of 20 ms advances the animations by 0.01 s.
    return static_cast<double>(elapsed) / (MILLIS_PER_SECOND * animationTimeDivider);
}

void Engine::onSlowDown(bool on) {
    const DefaultValues& defaults = c_.defaults();
    const double scale = defaults.globalRunTimeScale;
    animationTimeDivider =
        scale * (on ? defaults.slowAnimationTimeDivider : defaults.animationTimeDivider);
    physicsDivider_ = scale * (on ? defaults.slowPhysicsDivider : defaults.physicsDivider);
}

void Engine::screenShot() {
    if (c_.mainModel->settings.screenshotsOff || screenShotRequested_) {
        return;
    }
    // Stays set after the picture is taken, until `init` clears it; this is what limits a run to
    // one.
    screenShotRequested_ = true;
    // A draw of 0.5 gives 50 + 500 = 550 ms.
    const Millis delay =
        SCREENSHOT_MIN_DELAY + truncate<Millis>(c_.random.next() * SCREENSHOT_DELAY_RANGE);
    c_.timers.after(runScope_, delay, [this] { takeScreenShot(); });
}

void Engine::screenShotWithChance(double chance) {
    if (c_.random.next() < chance) {
        screenShot();
    }
}

void Engine::takeScreenShot() {
    const Stage& screen = c_.runtime.stage();
    // `renderToBitmap` does not scale, so the scene itself is shrunk to fit: a stage of 1280 by
    // 720 fills a picture of 640 by 360. Scale and windows are put back before the next frame is
    // drawn.
    setScale(SCREENSHOT_SCALE);
    ec.hudPort->setWindowsVisible(false);
    bmp = c_.runtime.renderToBitmap(truncate(screen.stageWidth() * SCREENSHOT_SCALE),
                                    truncate(screen.stageHeight() * SCREENSHOT_SCALE));
    ec.hudPort->setWindowsVisible(true);
    setScale(1);
}

} // namespace qv
