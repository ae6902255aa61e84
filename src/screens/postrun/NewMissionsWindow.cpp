/*
 * Listens for the end of a run and, if finished missions wait and new ones can be drawn, enters
 * the window and plays them in pairs. One pair runs through raiseFinishedRow, swapRows and
 * finishPair, each started by the end of the tween before it, and finishPair either raises the
 * next pair or shows the button. currIdx_ picks the same slot in both row vectors, and
 * verticalOffset_ holds the height of that pair. setUp has to run before show, which relies on its
 * rows. Closing calls gameOver on the mediator that started it all.
 */
#include "screens/postrun/NewMissionsWindow.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/tween/Tweens.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "ui/missions/FinishedMissionComponent.h"
#include "world/missions/Missions.h"

namespace qv {

NewMissionsWindow::NewMissionsWindow(Context& context, EngineContext& engineContext,
                                     WindowsManager& manager)
    : MissionsWindow(context, engineContext, manager), rows_(add<Container>()),
      okButton_(add<ButtonGreen>(
          c, [this] { hide(); }, c.i18n->tr("OKAY"))) {
    okButton_->setScale(OK_SCALE);
    okButton_->setPosition(stageWidth() / 2, stageHeight() - okButton_->height());
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                  &NewMissionsWindow::onGameOver);
}

void NewMissionsWindow::onGameOver() {
    // Any one of these leaves the event to its other listeners, with no row built. The test for an
    // empty list also guarantees show at least one finished row to raise.
    if (ec.gameState->stats.eggs != 0 || missions().missionToProcess != 0 ||
        missions().finishedMissions.empty()) {
        return;
    }
    // The new missions are drawn here, before it is known whether the window opens, since the
    // number drawn decides that.
    setUp(missions().finishedMissions.size());
    if (compNewVec_.empty()) {
        // The game-over window hears this same event next, and now finds nothing waiting.
        missions().dismissPaidMissions();
    } else {
        wndMgr.enterNewMissions();
    }
}

template <class Row>
std::shared_ptr<Row> NewMissionsWindow::addParkedRow() {
    auto row = rows_->add<Row>(c);
    row->centrePivot();
    row->setScale(ROW_SCALE);
    // The pivot is the row's centre, so a row 200 high waits with its upper edge 100 below the
    // screen.
    row->setPosition(stageWidth() / 2, stageHeight() + row->height());
    return row;
}

void NewMissionsWindow::setUp(std::size_t finishedCount) {
    currIdx_ = 0;
    okButton_->setVisible(false);
    // Rows are held by the container as well as by the vectors, so both are emptied before a new
    // set is built.
    rows_->removeChildren();
    compFinishedVec_.clear();
    compNewVec_.clear();
    // Finished rows stay blank for now; raiseFinishedRow fills each from the mission at the head
    // of the paid ones when its turn comes.
    while (compFinishedVec_.size() < finishedCount) {
        compFinishedVec_.push_back(addParkedRow<FinishedMissionComponent>());
    }
    for (const auto& mission : missions().getNewMissionsForNextGame()) {
        compNewVec_.push_back(addParkedRow<ActiveMissionComponent>());
        compNewVec_.back()->fillWithMission(mission);
    }
    setTitle(c.i18n->tr(finishedCount > 1 ? "NEW MISSIONS" : "NEW MISSION"));
    // Has to follow the loop above, because the height for two rows is measured on the first
    // finished row.
    verticalOffset_ = firstRowY(finishedCount);
}

// Gives the centre of the top row; finishPair adds a row height for each one after it. On a stage
// 1000 high with rows of 200, two rows rest at 400 and 600, evenly about the middle, and three at
// 333, 533 and 733. Any other count starts at 0.
double NewMissionsWindow::firstRowY(std::size_t count) const {
    switch (count) {
    case 1:
        return stageHeight() / 2;
    case 2:
        return (stageHeight() - compFinishedVec_.front()->height()) / 2;
    case 3:
        return stageHeight() / 3;
    default:
        return 0;
    }
}

void NewMissionsWindow::show() {
    c.tweens.to(steps, *missionLabel, TITLE_INTRO_SECONDS).y(shownTitleY()).ease(Ease::CubicOut);
    // The title has landed after 0.2 s when this fires at 0.3 s. The row's own delay of 0.1 s
    // follows, so it moves from 0.4 s to 0.65 s.
    c.tweens.delayedCall(steps, FIRST_ROW_DELAY, [this] { raiseFinishedRow(); });
    hurry.start();
}

void NewMissionsWindow::raiseFinishedRow() {
    FinishedMissionComponent& row = *compFinishedVec_.at(currIdx_);
    row.fillWithMission(missions().firstPaidMission());
    c.tweens.to(steps, row, RISE_SECONDS)
        .y(verticalOffset_)
        .delay(RISE_DELAY)
        .ease(Ease::CubicOut)
        .onComplete([this] { swapRows(); });
    c.s->p(SoundsEnum::UiWindowIntro);
}

void NewMissionsWindow::swapRows() {
    // Fewer missions may have been drawn than were finished. With three finished and two new,
    // index 2 is past the end of compNewVec_, and the window closes instead of swapping.
    if (currIdx_ >= compNewVec_.size()) {
        hide();
        return;
    }
    Node& oldRow = *compFinishedVec_[currIdx_];
    Node& newRow = *compNewVec_[currIdx_];
    // Starts just past the left edge at the height of the old row, so that the two move right as
    // if one pushed the other.
    newRow.setPosition(-newRow.width() / 2, verticalOffset_);
    c.tweens.to(steps, oldRow, OLD_ROW_SECONDS)
        .x(stageWidth() + oldRow.width() / 2)
        .delay(SWAP_DELAY)
        .ease(Ease::CubicOut);
    // The new row takes 0.5 s against the old one's 0.25 s with the same delay, so finishPair
    // hangs on the tween that ends last.
    c.tweens.to(steps, newRow, NEW_ROW_SECONDS)
        .x(stageWidth() / 2)
        .delay(SWAP_DELAY)
        .ease(Ease::CubicOut)
        .onComplete([this] { finishPair(); });
    c.s->p(SoundsEnum::UiWindowOutro);
}

void NewMissionsWindow::finishPair() {
    Node& oldRow = *compFinishedVec_[currIdx_];
    oldRow.setVisible(false);
    // Moves the next paid mission to the front, where raiseFinishedRow reads it, so this must come
    // before the next row is raised.
    missions().dismissFirstPaidMission();
    verticalOffset_ += oldRow.height();
    if (++currIdx_ < compFinishedVec_.size()) {
        raiseFinishedRow();
    } else {
        okButton_->setVisible(true);
    }
}

void NewMissionsWindow::hide() {
    hurry.stop();
    setTouchable(false);
    okButton_->setVisible(false);
    for (const auto& row : compNewVec_) {
        // The fall is relative: rows at 400 and 600 keep their spacing, and all end below the
        // stage.
        c.tweens.to(steps, *row, DROP_SECONDS)
            .y(by(stageHeight()))
            .delay(DROP_DELAY)
            .ease(Ease::CubicOut);
    }
    missionLabel->setY(parkedTitleY());
    // Fires at 0.5 s, while the drop runs to 0.2 + 0.35 = 0.55 s; by then the easing has carried
    // the rows over 99 percent of the way.
    c.tweens.delayedCall(steps, CLOSING_SECONDS, [this] { makeInvisible(); });
}

void NewMissionsWindow::makeInvisible() {
    setVisible(false);
    // Comes after the window is invisible, so that whatever answers the call does not appear
    // beneath it.
    ec.hudMediator->stateToWnd.gameOver();
}

} // namespace qv
