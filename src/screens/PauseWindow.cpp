/*
 * Builds a board with a row of four buttons and a column of mission rows below it, each part
 * starting at the y where the one before ended. The layout is made once in the constructor, and
 * show() only refreshes the mission texts and audio switches. Resume goes back through the
 * manager, while retry ends the run once the window has slid out.
 */
#include "screens/PauseWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/buses/Mediator.h"
#include "screens/AudioSwitch.h"
#include "screens/WindowsManager.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "world/missions/Missions.h"

#include <algorithm>

namespace qv {

PauseWindow::PauseWindow(Context& context, EngineContext& engineContext, WindowsManager& manager)
    : BoardWindow(context, engineContext, manager,
                  {.title = "PAUSE",
                   .flowers = false,
                   .marginAbove = 70,
                   .marginBelow = 140,
                   .marginBeside = COUNTERS_ROOM}) {
    // The board's final height depends on where the last mission row ends, so it is set only after
    // both parts are in.
    const double bottom = addMissionRows(addButtons() + ROWS_DROP);
    stretchBoardTo(bottom + BOTTOM_PADDING);
}

double PauseWindow::addButtons() {
    music_ = add<AudioSwitch>(c, AudioSwitch::Kind::Music);
    sound_ = add<AudioSwitch>(c, AudioSwitch::Kind::Sound);
    const auto retry = add<TapButton>(
        c, [this] { reload(); }, UiTexturesEnum::RELOAD_IMG);
    const auto resume = add<TapButton>(
        c, [this] { wndMgr.leavePause(); }, UiTexturesEnum::RESUME_IMG);

    const std::initializer_list<Node*> row{music_.get(), sound_.get(), retry.get(), resume.get()};
    makeRoomBelowTitle(row);
    // Buttons stand two widths apart, centred on the board. With a width of 100 the pitch is 200,
    // and the four offsets are -300, -100, 100 and 300.
    const double pitch = 2 * music_->width();
    double offset = -pitch * static_cast<double>(row.size() - 1) / 2;
    for (Node* button : row) {
        placeOnBoard(*button, {0.5, BUTTON_ROW_SHARE}, {offset, 0});
        offset += pitch;
    }
    return music_->bounds().bottom();
}

void PauseWindow::makeRoomBelowTitle(std::initializer_list<Node*> row) {
    // Our board's picture is short enough that the row, at its share of the height, would sit
    // under the title's plank, which hangs below the board's top edge. The board is drawn taller
    // instead; it is cut to its contents once the missions are in.
    double tallest = 0;
    for (const Node* button : row) {
        tallest = std::max(tallest, button->height());
    }
    const double plankHang = header->bounds().bottom() - boardRect().top();
    const double rowDepth = plankHang + TITLE_CLEARANCE + tallest / 2;
    // The row's centre lies at BUTTON_ROW_SHARE of the height, so the height needed is the depth
    // divided by that share: a depth of 80 needs 80 / 0.16 = 500. The max keeps a board that is
    // already taller as it is.
    stretchBoardTo(std::max(boardRect().bottom(), boardRect().top() + rowDepth / BUTTON_ROW_SHARE));
}

double PauseWindow::addMissionRows(double top) {
    // One row for each mission that can be active at once, so that show() never has to add any.
    for (int slot = 0; slot < ec.gameState->gsc.missions->maxActiveMissionsAtTime; ++slot) {
        const auto& row = missionComps_.emplace_back(add<ActiveMissionComponent>(c));
        row->setPosition(boardRect().centre().x - row->width() / 2, top);
        top += row->height() + ROW_GAP;
    }
    return top;
}

void PauseWindow::show() {
    slideIn();
    fillMissionDescriptions();
    music_->adjustVisibility();
    sound_->adjustVisibility();
    c.gstats->trackEvent("ui", "window", "pause");
}

void PauseWindow::fillMissionDescriptions() {
    const Missions::List& active = ec.gameState->gsc.missions->active;
    for (std::size_t slot = 0; slot < missionComps_.size(); ++slot) {
        // Slots beyond the active missions get null and are hidden: with three rows and two
        // missions, the third disappears.
        const BaseMission* mission = slot < active.size() ? active[slot].get() : nullptr;
        missionComps_[slot]->fillWithMission(mission);
        missionComps_[slot]->setVisible(mission != nullptr);
    }
}

void PauseWindow::reload() {
    // The run ends only when the window is gone. Nothing here resumes the engine;
    // WindowsManager::quitGoldenEgg() does so if the player carries on.
    slideOut([this] {
        ec.gameState->credit->runOver();
        ec.hudMediator->stateToWnd.gameOver();
        ec.gameState->stats.timeEnd();
    });
}

} // namespace qv
