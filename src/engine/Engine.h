#pragma once

#include "engine/EngineContext.h"
#include "engine/FrameRateProbe.h"
#include "engine/Gestures.h"
#include "platform/core/Bitmap.h"
#include "platform/display/AnimationScheduler.h"
#include "platform/display/Container.h"
#include "run/ports/EnginePort.h"

#include <optional>

namespace qv {

/// Drives the scene: only camera and views before a run, and fixed simulation steps during one.
/// There is one engine for the life of the application.
class Engine final : public Container, public EnginePort {
public:
    /// Sent at the end of every `init`.
    static constexpr Event<EngineContext*> EVENT_INITIALIZED{"ENGINE_INITIALIZED"};
    /// Elapsed time per simulation step.
    static constexpr Millis FRAME_PERIOD = 5;

    /// The world is loaded and the first run prepared once the engine reaches the stage.
    explicit Engine(Context& c);
    ~Engine() override;

    /// Prepares a run.
    void init();
    /// Starts the prepared run.
    void go();
    /// Toggles between running and paused.
    void pause();
    /// Stopped by `pause`, not merely out of play.
    bool isHalted() const { return loop_ == Loop::None; }
    /// With `active`, opens the pause window over a run in play.
    void suspend(bool active);
    /// Ends the run. The scene moves on behind the windows until the next `init`.
    void finish();

    /// While a game over is pending the run is out of play, but its steps go on.
    void disabelPhysics() override { isPaused = true; }
    void enablePhysics() override { isPaused = false; }

    /// Freezes the scene before a run; a run does not heed it.
    void pauseRendering() { isRenderingPaused = true; }
    void startRendering() { isRenderingPaused = false; }

    /// Asks for a picture of the scene within about a second. A run yields one at most.
    void screenShot() override;
    void screenShotWithChance(double chance) override;

    EngineContext ec;
    /// Plays the frame animations of the world's elements, in animation time.
    AnimationScheduler animationScheduler;
    /// The latest screenshot: half the stage each way, without the windows.
    std::optional<Bitmap> bmp;

    /// The run is not in play: not started, paused, about to end or over.
    bool isPaused = true;
    bool isRenderingPaused = false;
    /// Animation time is real time divided by this.
    double animationTimeDivider = 1;
    double physicsDivider() const override { return physicsDivider_; }

private:
    enum class Loop { None, Idle, Run };

    static constexpr int MAX_STEPS_PER_FRAME = 20;
    static constexpr Millis SCREENSHOT_MIN_DELAY = 50;
    static constexpr Millis SCREENSHOT_DELAY_RANGE = 1000;
    static constexpr double SCREENSHOT_SCALE = 0.5;

    void loadWorld();
    void build();
    void enable(bool on);
    void onFrame();
    void onReadyToGo(int steps, Millis elapsed);
    void onUpdate(int steps, Millis elapsed);
    double animationSeconds(Millis elapsed) const;
    void onSlowDown(bool on);
    void takeScreenShot();

    Context& c_;
    Gestures gestures_;
    FrameRateProbe frameRateProbe_;
    Owner runScope_;
    Loop loop_ = Loop::None;
    double physicsDivider_ = 1;
    Millis lastUpdate_ = 0;
    Millis engineLaunchedTime_ = 0;
    bool screenShotRequested_ = false;
};

} // namespace qv
