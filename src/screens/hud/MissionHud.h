#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

#include <queue>

namespace qv {

class BaseMission;
class Context;
class EngineContext;
class FinishedMissionComponent;
class HudWindow;

/// Slides a row up from the bottom of the screen for each mission completed, one after another.
class MissionHud final : public Container {
public:
    MissionHud(Context& c, EngineContext& ec, const HudWindow& hudWnd);

private:
    static constexpr double PARKED_BELOW = 10;
    static constexpr double SHOWN_ABOVE = 45;
    static constexpr double ENTRY_SECONDS = 0.35;
    static constexpr double STAY_SECONDS = 0.7;
    static constexpr double EXIT_SECONDS = 0.25;
    static constexpr Millis RETRY_DELAY = 500;
    static constexpr double VOLUME = 0.4;

    void onMissionComplete(int id);
    std::shared_ptr<BaseMission> findMission(int id) const;
    void showMission(int id);
    void showNext();
    /// The chase gauge lies in the banner's place at the bottom of the screen; it fades out as
    /// the banner rises over it, and back as the banner goes.
    void makeWay();

    Context& c;
    EngineContext& ec_;
    const HudWindow& hudWnd_;
    /// Visible while it shows a mission.
    std::shared_ptr<FinishedMissionComponent> row_;
    double parkedY_ = 0;
    double shownY_ = 0;
    Tween entry_;
    Tween exit_;
    std::queue<int> finishedMissionsToShow_;
};

} // namespace qv
