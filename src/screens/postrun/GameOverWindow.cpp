/*
 * Shows the results of a run, then hands its coins and experience over to the counters. show()
 * counts the card up and then lets the buttons pop in. Next starts a chain in which next() is
 * called again after each transfer, until the card is empty and the run is closed with a replay or
 * a level-up. The service and share buttons work beside that chain and report through the
 * achievements and the status window.
 */
#include "screens/postrun/GameOverWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/audio/Sounds.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementService.h"
#include "progress/achievements/Achievements.h"
#include "progress/social/FbService.h"
#include "progress/social/TwitterService.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/buses/Mediator.h"
#include "screens/CommonHudComponents.h"
#include "screens/WindowsManager.h"
#include "screens/postrun/ResultColumn.h"
#include "screens/postrun/ResultsCard.h"
#include "screens/postrun/ShareButton.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "world/missions/Missions.h"

namespace qv {

GameOverWindow::GameOverWindow(Context& context, EngineContext& engineContext,
                               WindowsManager& manager)
    : BoardWindow(context, engineContext, manager,
                  {.title = "GAME RESULTS", .scale = {1.33, 1.28}, .marginAbove = 150}),
      card_(addOnBoard<ResultsCard>({0.5, CARD_Y_SHARE}, {}, c, *ec.gameState)),
      buttons_(add<Container>()), coinTransfer_(c, *wndMgr.commonComponents) {
    addButtons();
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                  &GameOverWindow::gameOver);
}

void GameOverWindow::addButtons() {
    using Ui = UiTexturesEnum;
    const auto achievementsBtn = buttons_->add<TapButton>(
        c, [this] { openServiceScreen(&Achievements::showAchievements, "gameOver_achievements"); },
        Ui::ACHIEVEMENT_BUTTON);
    const auto rankBtn = buttons_->add<TapButton>(
        c, [this] { openServiceScreen(&Achievements::showLeaderBoard, "gameOver_leaderBoard"); },
        Ui::LEADERBOARD_BUTTON);
    fbBtn_ = buttons_->add<ShareButton>(
        c, [this] { postOnFb(); }, Ui::FB_IMG);
    twitterBtn_ = buttons_->add<ShareButton>(
        c, [this] { postOnTwitter(); }, Ui::TWITTER_IMG);
    const auto nextBtn = buttons_->add<TapButton>(
        c, [this] { next(); }, Ui::PLAY_IMG);

    // The side picks the left (0) or right (1) edge of the board, and the offset leads inwards
    // from it: positive on the left, negative on the right. Each further button lies one
    // BUTTON_PITCH deeper.
    const auto place = [this](Node& button, double side, double offset) {
        button.setScale(BUTTON_SCALE);
        placeOnBoard(button, {side, 1}, {offset, -BUTTON_INSET.y});
    };
    place(*achievementsBtn, 0, LEFT_BUTTON_INSET);
    place(*rankBtn, 0, LEFT_BUTTON_INSET + BUTTON_PITCH);
    place(*fbBtn_, 1, -BUTTON_INSET.x - 2 * BUTTON_PITCH);
    place(*twitterBtn_, 1, -BUTTON_INSET.x - BUTTON_PITCH);
    place(*nextBtn, 1, -BUTTON_INSET.x);

    // Built here rather than in the initialiser list, as it needs the Next button.
    nextPulse_.emplace(c, *nextBtn);
    addPopIn(*fbBtn_, PI);
    addPopIn(*twitterBtn_, PI);
    addPopIn(*nextBtn, -PI);
    // Next was added last, so the back of the list is its pop-in. Adding another after it would
    // hang the pulse on the wrong button.
    popIns_.back().second.onComplete([this] {
        // A quick finger may have tapped Next while it was still growing.
        if (touchable()) {
            nextPulse_->play();
        }
    });
}

void GameOverWindow::addPopIn(Node& button, double turn) {
    // For a turn of PI, a share of 0 is an invisible button upside down, 0.5 is half size and a
    // quarter turn off, and 1 is full size and upright. The easing overshoots, so the share
    // briefly passes 1.
    const auto grow = [&button, turn](double share) {
        button.setScale(share * BUTTON_SCALE);
        button.setRotation((1 - share) * turn);
    };
    // Made once and kept paused, to be replayed at every showing. The delay grows with the number
    // already in the list: none for the first, one stagger for the second, two for the third.
    const Tween popIn = c.tweens.to(*this, button, POP_IN_SECONDS)
                            .value(0, 1, grow)
                            .ease(Ease::BackOut)
                            .delay(POP_IN_STAGGER * static_cast<double>(popIns_.size()))
                            .onStart([this] { c.s->p(SoundsEnum::UiButtonAppears); })
                            .paused();
    popIns_.emplace_back(&button, popIn);
}

void GameOverWindow::showButtons() {
    buttons_->setVisible(true);
    for (const auto& [button, popIn] : popIns_) {
        // Shrunk at once, or a button would stand at full size until its delay had passed.
        button->setScale(0);
        popIn.restartWithDelay();
    }
}

void GameOverWindow::gameOver() {
    Missions& missions = *ec.gameState->gsc.missions;
    // FinishedMissionsWindow hears the same event and acts when missionToProcess is above 0, so
    // the two do not open for the same report.
    if (ec.gameState->stats.eggs == 0 && missions.missionToProcess == 0 &&
        missions.finishedMissions.empty()) {
        missions.clearActiveMissions();
        wndMgr.enterGameOver();
    }
}

void GameOverWindow::show() {
    slideIn();
    fbBtn_->reset();
    twitterBtn_->reset();
    // The buttons stay away until the card has counted up; showButtons() brings them back.
    buttons_->setVisible(false);
    card_->countUp([this] { showButtons(); });
    wndMgr.commonComponents->experienceBar->init(wndMgr.receipt.exp());
    c.mainModel->saveManager.saveData();
    achievements().update(AchievementTypes::TAKE_X_RUNS);
    c.gstats->trackEvent("ui", "windowShow", "gameOver");
    c.gstats->dispatch();
}

void GameOverWindow::hide() {
    // A second call would otherwise slide the board out again and could enter the level-up twice.
    if (!visible()) {
        return;
    }
    slideOut([this] {
        // With no level due, nothing follows the slide here; the replay is then up to the caller.
        if (wndMgr.receipt.levelUpAvailable()) {
            wndMgr.enterLevelUp([this] { wndMgr.replay(); });
        }
    });
}

void GameOverWindow::next() {
    // Each call deals with one thing and is called again when that is done. With 120 coins and 3
    // experience, the first call moves the coins, the second the experience, and the third ends
    // the run. Touches go off at the first, so a second tap cannot start a parallel chain.
    setTouchable(false);
    nextPulse_->stop();
    if (card_->coins->value() > 0) {
        coinTransfer_.start(
            wndMgr.receipt.coins(), card_->coins->value(),
            [this](int left) { card_->coins->setValue(left); }, [this] { next(); });
    } else if (card_->experience->value() > 0) {
        giveExp();
    } else {
        onFinalAnimationEnd();
    }
}

void GameOverWindow::giveExp() {
    wndMgr.commonComponents->expBarIntroLower.restart();
    // The first point waits until the bar has had time to slide in.
    c.timers.after(*this, CommonHudComponents::LOWER_SLIDE_TIME, [this] { moveExpPoint(); });
}

void GameOverWindow::moveExpPoint() {
    ResultColumn& column = *card_->experience;
    // Needs at least one point, which next() has checked. For 3 points this runs three times,
    // EXP_POINT_PERIOD apart, and leaves 2, 1 and 0.
    column.setValue(column.value() - 1);
    wndMgr.commonComponents->experienceBar->blink();
    if (column.value() > 0) {
        c.timers.after(*this, EXP_POINT_PERIOD, [this] { moveExpPoint(); });
        return;
    }
    // Both timers count from the last point: the bar starts to leave after EXP_LINGER, and the
    // chain goes on one slide time later, when it is out.
    c.timers.after(*this, EXP_LINGER,
                   [this] { wndMgr.commonComponents->expBarOutroLower.restart(); });
    c.timers.after(*this, EXP_LINGER + CommonHudComponents::LOWER_SLIDE_TIME, [this] { next(); });
}

void GameOverWindow::onFinalAnimationEnd() {
    // The run was credited when it ended, and now it has been seen to arrive. A mission completed
    // behind the windows is the player's now too; the next run's windows show it arriving.
    ec.gameState->credit->runOver();
    wndMgr.receipt.showRun();
    // hide() leads to the level-up, whose continuation replays; without a level due, the replay is
    // called directly.
    if (wndMgr.receipt.levelUpAvailable()) {
        hide();
    } else {
        wndMgr.replay();
    }
    achievements().doPostAchievements();
    achievements().doUnlockAchievements();
}

void GameOverWindow::openServiceScreen(void (Achievements::*open)(), const char* analyticsLabel) {
    // The connection is checked just for a service that cannot work offline. An opening that is
    // turned down is not tracked.
    if (c.achievementService->worksOffline() || checkOnline()) {
        std::invoke(open, achievements());
        c.gstats->trackEvent("ui", "buttonTapped", analyticsLabel);
    }
}

void GameOverWindow::postOnFb() {
    // The order matters: beginAttempt() runs after the connection test, so being offline does not
    // leave the button in an attempt that no answer would end.
    if (checkOnline() && fbBtn_->beginAttempt()) {
        c.fb->postOnWall(summary(), guarded([this](bool shared, const std::string& message) {
                             onShareAnswer(*fbBtn_, shared, message);
                         }));
    }
}

void GameOverWindow::postOnTwitter() {
    if (checkOnline() && twitterBtn_->beginAttempt()) {
        c.twitterService->postOnWall(summary(),
                                     guarded([this](bool shared, const std::string& message) {
                                         onShareAnswer(*twitterBtn_, shared, message);
                                     }));
    }
}

void GameOverWindow::onShareAnswer(ShareButton& button, bool shared, const std::string& message) {
    // Ends the attempt whatever the answer. The achievement needs a real share, while a message is
    // shown for success and failure alike.
    button.endAttempt(shared);
    if (shared) {
        achievements().update(AchievementTypes::SHARE_RESULTS_ON_WALL);
    }
    if (!message.empty()) {
        wndMgr.enterStatusWindow(message);
    }
}

RunSummary GameOverWindow::summary() const {
    const GameStats& stats = ec.gameState->stats;
    return {.distance = stats.distance, .exp = stats.exp, .coins = stats.coins};
}

Achievements& GameOverWindow::achievements() const {
    return *ec.gameState->gsc.achievements;
}

} // namespace qv
