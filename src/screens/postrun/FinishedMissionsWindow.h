#pragma once

#include "platform/core/Units.h"
#include "screens/postrun/MissionsWindow.h"
#include "ui/effects/StarsAnimation.h"

namespace qv {

class BaseMission;
class FinishedMissionComponent;

/// Stamps each mission completed in the run, last first, and lets its reward fly into the
/// experience bar. A level that falls due is celebrated before the next window is called up.
class FinishedMissionsWindow final : public MissionsWindow {
public:
    FinishedMissionsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    static constexpr double ROW_RESTING_SCALE = 0.6;
    static constexpr double ROW_DELAY = 0.1;
    static constexpr double ROW_INTRO_SECONDS = 0.3;
    static constexpr double ROW_FADE_SECONDS = 0.25;
    static constexpr double TITLE_INTRO_SECONDS = 0.3;
    static constexpr double TITLE_OUTRO_SECONDS = 0.15;
    /// A mission that is on show for longer has stalled.
    static constexpr Millis WATCHDOG_TIME = 10'000;

    void onGameOver();
    std::shared_ptr<BaseMission> nextMission() const;
    void showNextMission();
    void pourReward();
    void creditReward();
    void watch();
    void abandonShow();
    void stopListening();
    void makeInvisible();

    std::shared_ptr<FinishedMissionComponent> comp_;
    StarsAnimation starsAnimation_;
    std::shared_ptr<BaseMission> currentMission_;
    Millis showStartAt_ = 0;
};

} // namespace qv
