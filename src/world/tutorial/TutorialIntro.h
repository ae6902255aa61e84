#pragma once

#include "platform/core/Timers.h"
#include "world/tutorial/TutorialStep.h"

namespace qv {

class TutorialPlay;

/// Stops the hero a few metres in, and looks back at the country woman for two hints.
class TutorialIntro final : public TutorialStep {
public:
    TutorialIntro(Context& c, GameStateContext& gsc, EngineContext& ec, TutorialPlay& next)
        : TutorialStep(c, gsc, ec), next_(next) {}

    void init();
    void update();
    void dispatchTap();
    bool isLaunched() const { return phase_ != Phase::Off; }

private:
    enum class Phase { Off, Waiting, Turning, FirstHint, SecondHint };

    /// Its name in the player's record.
    static constexpr const char* NAME = "tutorialIntro";
    static constexpr int INTRO_METERS_OFFSET = 8;
    static constexpr Millis HINT_DELAY = 300;
    static constexpr Millis PLAY_DELAY = 500;
    static constexpr Millis ENDLESS_WAIT = 99999999999;
    /// The share of the stage's width by which the camera stops short of the woman.
    static constexpr double CAMERA_MARGIN = 0.1;

    void turnToWoman();
    void showFirstHint();
    void showSecondHint();
    void finish();

    TutorialPlay& next_;
    Phase phase_ = Phase::Off;
    double cameraBackMoveBy_ = 0;
    TimerId secondHint_;
};

} // namespace qv
