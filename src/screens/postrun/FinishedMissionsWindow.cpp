/*
 * Shows the missions completed in a run one by one and pays their rewards. For each,
 * showNextMission() brings in the row, pourReward() sends stars to the experience bar, and
 * creditReward() pays and asks for the next; when none is left, the window hides and reports the
 * game over again. A watchdog on the frame event pays the rest unseen if a mission takes too long.
 */
#include "screens/postrun/FinishedMissionsWindow.h"

#include "app/Context.h"
#include "app/content/MissionEntry.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/host/Clock.h"
#include "platform/tween/Tweens.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/CommonHudComponents.h"
#include "screens/WindowsManager.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/missions/FinishedMissionComponent.h"
#include "world/missions/BaseMission.h"
#include "world/missions/Missions.h"

namespace qv {

FinishedMissionsWindow::FinishedMissionsWindow(Context& context, EngineContext& engineContext,
                                               WindowsManager& manager)
    : MissionsWindow(context, engineContext, manager), comp_(add<FinishedMissionComponent>(c)),
      starsAnimation_(c) {
    comp_->centrePivot();
    comp_->setPosition(stageWidth() / 2, stageHeight() / 2);
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                  &FinishedMissionsWindow::onGameOver);
}

void FinishedMissionsWindow::onGameOver() {
    // missionToProcess counts the missions still to be paid. With eggs in hand or nothing to pay,
    // the window stays out of the way.
    if (ec.gameState->stats.eggs == 0 && missions().missionToProcess > 0) {
        wndMgr.enterMissionFinished();
        ec.hudMediator->wndToWnd.refreshMissionsIndicator();
    }
}

void FinishedMissionsWindow::show() {
    // Steps left from an earlier showing must not run into this one.
    steps.cancelCallbacks();
    setTitle(c.i18n->tr("MISSION COMPLETED"));
    comp_->setAlpha(0);
    c.tweens.delayedCall(steps, FIRST_ROW_DELAY, [this] { showNextMission(); });
    showStartAt_ = c.clock.millis();
    on(ENTER_FRAME, this, &FinishedMissionsWindow::watch);
    hurry.start();
}

/// Null once every reward is paid.
std::shared_ptr<BaseMission> FinishedMissionsWindow::nextMission() const {
    // The count is one more than the index: with 3 unpaid the next is finishedMissions[2], then
    // [1], then [0].
    const int unpaid = missions().missionToProcess;
    return unpaid > 0 ? missions().finishedMissions[unpaid - 1] : nullptr;
}

void FinishedMissionsWindow::showNextMission() {
    currentMission_ = nextMission();
    if (!currentMission_) {
        hide();
        return;
    }
    // Each mission gets the watchdog's full time, however many there are.
    showStartAt_ = c.clock.millis();
    comp_->fillWithMission(currentMission_);
    comp_->setScale(ROW_RESTING_SCALE);
    missionLabel->setY(parkedTitleY());
    c.tweens.to(steps, *missionLabel, TITLE_INTRO_SECONDS).y(shownTitleY()).ease(Ease::CubicOut);
    c.tweens.to(steps, *comp_, ROW_INTRO_SECONDS)
        .alpha(1)
        .scale(ROW_SCALE)
        .delay(ROW_DELAY)
        .ease(Ease::CubicOut)
        .onComplete([this] { comp_->completeAnimation([this] { pourReward(); }); });
}

void FinishedMissionsWindow::pourReward() {
    const int reward = currentMission_->entry.reward;
    // With no stars to fly, the bar is not brought in and the chain goes straight on to the
    // payment.
    if (reward <= 0) {
        creditReward();
        return;
    }
    const CommonHudComponents& counters = *wndMgr.commonComponents;
    ExperienceBarComponent& bar = *counters.experienceBar;
    // Sets the bar to the experience shown so far before it slides in, ahead of the stars that
    // make it blink.
    bar.init(wndMgr.receipt.exp());
    counters.expBarIntroTw.restart();
    starsAnimation_.animate(
        reward, *comp_, bar, [&bar] { bar.blink(); },
        [this] {
            wndMgr.commonComponents->expBarOutroTw.restart();
            creditReward();
        });
}

void FinishedMissionsWindow::creditReward() {
    // Paid before the row fades, because the next call to nextMission() relies on the count having
    // gone down.
    missions().processFinishedMission(*currentMission_);
    c.tweens.to(steps, *comp_, ROW_FADE_SECONDS).alpha(0).delay(ROW_DELAY).onComplete([this] {
        showNextMission();
    });
}

void FinishedMissionsWindow::hide() {
    // Stops the watchdog first, so that it cannot fire during the outro and finish the window a
    // second time.
    stopListening();
    setTouchable(false);
    c.tweens.to(steps, *missionLabel, TITLE_OUTRO_SECONDS)
        .y(parkedTitleY())
        .ease(Ease::CubicIn)
        .onComplete([this] { makeInvisible(); });
}

void FinishedMissionsWindow::watch() {
    if (c.clock.millis() - showStartAt_ <= WATCHDOG_TIME) {
        return;
    }
    // The pending steps go before the loop pays; a callback left alive could credit a mission
    // again.
    abandonShow();
    // Relies on each payment lowering missionToProcess, and ends when nextMission() returns null.
    while (const std::shared_ptr<BaseMission> mission = nextMission()) {
        missions().processFinishedMission(*mission);
    }
    stopListening();
    makeInvisible();
}

void FinishedMissionsWindow::abandonShow() {
    steps.cancelCallbacks();
    comp_->stopAnimation();
    starsAnimation_.stop();

    const CommonHudComponents& counters = *wndMgr.commonComponents;
    counters.expBarIntroTw.kill();
    // Restarting and then completing the outro takes the bar straight to its hidden end, wherever
    // the intro had got to.
    counters.expBarOutroTw.restart();
    counters.expBarOutroTw.complete();
}

void FinishedMissionsWindow::stopListening() {
    hurry.stop();
    off(ENTER_FRAME, this, &FinishedMissionsWindow::watch);
}

void FinishedMissionsWindow::makeInvisible() {
    setVisible(false);
    setTouchable(false);
    currentMission_.reset();
    // By now no mission is left to pay, so this window's own test in onGameOver() fails and
    // another window can take its turn.
    const auto goOn = [this] { ec.hudMediator->stateToWnd.gameOver(); };
    if (wndMgr.receipt.levelUpAvailable()) {
        wndMgr.enterLevelUp(guarded(goOn));
    } else {
        goOn();
    }
}

} // namespace qv
