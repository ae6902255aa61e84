/*
 * Shows completed missions one at a time in a single row. onMissionComplete() puts an id off,
 * queues it or shows it; the end of entry_ starts exit_, and the end of exit_ calls showNext(),
 * which takes the next id from the queue. The visibility of the row is the only mark that it is
 * busy.
 */
#include "screens/hud/MissionHud.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"
#include "ui/gauges/NpcDistanceToHero.h"
#include "ui/missions/FinishedMissionComponent.h"
#include "world/missions/Missions.h"

#include <algorithm>

namespace qv {

MissionHud::MissionHud(Context& c, EngineContext& ec, const HudWindow& hudWnd)
    : c(c), ec_(ec), hudWnd_(hudWnd), row_(add<FinishedMissionComponent>(c)) {
    setTouchable(false);
    const double bottom = c.layouts->stageHeight();
    row_->setVisible(false);
    // On a stage 640 high, a row 100 high parks at 650, out of sight, and rests at 640 - 100 - 45
    // = 495.
    parkedY_ = bottom + PARKED_BELOW;
    shownY_ = bottom - row_->height() - SHOWN_ABOVE;
    row_->setPosition((c.layouts->stageWidth() - row_->width()) / 2, parkedY_);
    // Both tweens are built once, paused, and restarted for later missions, so their end points
    // are those measured here.
    entry_ = c.tweens.to(*this, *row_, ENTRY_SECONDS)
                 .y(shownY_)
                 .ease(Ease::QuintOut)
                 .onUpdate([this] { makeWay(); })
                 .onComplete([this] { exit_.restartWithDelay(); })
                 .paused();
    exit_ = c.tweens.to(*this, *row_, EXIT_SECONDS)
                .y(parkedY_)
                .delay(STAY_SECONDS)
                .ease(Ease::CubicIn)
                .onUpdate([this] { makeWay(); })
                .onComplete([this] { showNext(); })
                .paused();
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::MISSION_COMPLETE, this,
                                  &MissionHud::onMissionComplete);
}

void MissionHud::onMissionComplete(int id) {
    if (hudWnd_.isAnyWindowPoppedUp) {
        // Asks again every 500 ms for as long as a window is up. The id is looked up first,
        // because the mission may have left both lists by then.
        c.timers.after(*this, RETRY_DELAY, [this, id] {
            // One that a golden egg completed has been shown and paid before the next run.
            if (findMission(id)) {
                onMissionComplete(id);
            }
        });
    } else if (row_->visible()) {
        finishedMissionsToShow_.push(id);
    } else {
        showMission(id);
    }
}

std::shared_ptr<BaseMission> MissionHud::findMission(int id) const {
    // A mission reports its completion before it joins the finished ones.
    const Missions& missions = *ec_.gameState->gsc.missions;
    const auto finished = missions.getFinishedMissionByBaseId(id);
    return finished ? finished : missions.getActiveMissionByBaseId(id);
}

void MissionHud::showMission(int id) {
    const auto mission = findMission(id);
    if (!mission) {
        Console::logError("No such mission in active nor finished lists:", id);
        return;
    }
    row_->setVisible(true);
    row_->fillWithMission(mission);
    entry_.restart();
    c.s->p(SoundsEnum::UiEggReward, VOLUME);
}

void MissionHud::makeWay() {
    // Runs from 0 when parked to 1 when shown: with 650 and 495, a row at 572.5 gives 0.5 and a
    // half-faded gauge.
    const double risen = (parkedY_ - row_->y()) / (parkedY_ - shownY_);
    hudWnd_.headerHud->npcToHeroDistance->setAlpha(std::clamp(1 - risen, 0.0, 1.0));
}

void MissionHud::showNext() {
    // Hidden first, so that with an empty queue the next completion is shown at once instead of
    // queued.
    row_->setVisible(false);
    if (!finishedMissionsToShow_.empty()) {
        const int id = finishedMissionsToShow_.front();
        finishedMissionsToShow_.pop();
        showMission(id);
    }
}

} // namespace qv
