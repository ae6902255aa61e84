/*
 * Fills a board with one row for each mission slot and a line that sums up the player's progress.
 * The rows are built once, in the constructor, and refilled from the game state when the window is
 * shown, so a change made while it stays open does not appear until the next showing. Closing
 * slides the window out first and then has the manager return to the main window.
 */
#include "screens/home/ActiveMissionsWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/ContentMissions.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "screens/WindowsManager.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "world/missions/Missions.h"

namespace qv {

ActiveMissionsWindow::ActiveMissionsWindow(Context& context, EngineContext& engineContext,
                                           WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, LOOK),
      missionsStateLabel_(addOnBoard<LabelAloneComp>({0.5, 0}, {0, PROGRESS_Y}, c)) {
    missionsStateLabel_->setScale(PROGRESS_SCALE);
    for (int slot = 0; slot < ec.gameState->gsc.missions->maxActiveMissionsAtTime; ++slot) {
        const auto row = add<ActiveMissionComponent>(c);
        // Successive rows overlap by ROW_OVERLAP: rows 100 high would have their tops at 175, 257
        // and 339.
        placeOnBoard(*row, {0.5, 0},
                     {-row->width() / 2, ROWS_Y + slot * (row->height() - ROW_OVERLAP)});
        missionComps_.push_back(row);
    }
    addCloseButton([this] { hide(); });
}

void ActiveMissionsWindow::show() {
    refreshMission();
    slideIn();
    c.gstats->trackEvent("ui", "windowShow", "activeMissions");
}

void ActiveMissionsWindow::hide() {
    slideOut([this] { wndMgr.leaveActiveMissions(); });
}

void ActiveMissionsWindow::refreshMission() {
    const Missions::List& active = ec.gameState->gsc.missions->active;
    for (std::size_t slot = 0; slot < missionComps_.size(); ++slot) {
        // A slot beyond the active missions is passed null instead of being skipped, so it is
        // refreshed as well.
        missionComps_[slot]->fillWithMission(slot < active.size() ? active[slot] : nullptr);
    }
    const std::int64_t completed = c.mainModel->player.missions.completedNum;
    const int total = c.cnt->cntMission->missionsNum;
    // The division rounds down: 7 of 60 gives 700 / 60 = 11. A total of zero gives 0 instead of a
    // division by zero.
    const std::int64_t percent = total > 0 ? completed * 100 / total : 0;
    missionsStateLabel_->setText(
        c.i18n->tr("TOTAL PROGRESS: %0/%1 (%2%)", completed, total, percent));
}

} // namespace qv
