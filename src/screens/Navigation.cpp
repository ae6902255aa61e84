/*
 * Moves the player between the main window, the windows before a run, the run itself and the
 * windows after it. An entry typically calls the window's show(), which starts its slide, and then
 * showWindow(), which puts it on top. The way out hides the window and calls
 * checkBlurBlendOnBack(), so that the veil follows whatever is on top now. Music, HUD, touches and
 * the engine's pause that an entry changes have to be put back by the matching way out.
 */
#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/StatusWindow.h"
#include "screens/WindowsManager.h"
#include "screens/home/ChickenHouseMenu.h"
#include "screens/home/MainWindow.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"
#include "screens/postrun/LevelUpWindow.h"
#include "screens/shop/jabs/JabsInventoryWindow.h"
#include "screens/shop/jabs/PowerUpDescriptionWindow.h"
#include "screens/shop/news/WhatsNewWindow.h"
#include "screens/shop/store/StoreWindow.h"
#include "view/WorldView.h"

namespace qv {
namespace {

/// Keeps one failing step from leaving the player without a main window.
void attemptStep(const char* label, const Callback& step) {
    // A step that throws a std::exception is logged and the next one still runs: if "er 1" fails,
    // "er 2" and "er 3" are tried all the same.
    try {
        step();
    } catch (const std::exception& error) {
        Console::logError(label, error.what());
    }
}

} // namespace

void WindowsManager::open(Window& window) {
    window.show();
    showWindow(window);
}

void WindowsManager::openOverMain(Window& window) {
    // The main window stays untouchable until returnToMain() is called, so a window opened this
    // way has to leave through it.
    mainWnd_->setTouchable(false);
    open(window);
}

void WindowsManager::openAfterRun(Window& window) {
    c.music->turnDownMusic();
    // quitGoldenEgg() reverses both this and the lowered music when the run goes on.
    hudWnd->hide();
    open(window);
}

void WindowsManager::returnToMain() {
    mainWnd_->setTouchable(true);
    checkBlurBlendOnBack();
}

void WindowsManager::enterMain(bool startMusicIdle) {
    const GameState& run = *ec_.gameState;
    // A run under way must not be covered by the main window. A distance of up to 1 counts as not
    // yet started, and a stopped hero as a run that is over.
    if (run.stats.distance > 1 && !run.gsc.hero->fsm->isStopped()) {
        Console::logError("This shouldn't happen");
        return;
    }
    attemptStep("er 1", [this] { mainWnd_->show(); });
    attemptStep("er 2", [this] { checkBlurBlendOnBack(); });
    attemptStep("er 3", [this] { rateWnd_->show(); });
    if (startMusicIdle) {
        attemptStep("er 5", [this] { c.music->playIdle(); });
    }
}

void WindowsManager::continueWhatsNew() {
    mainWnd_->hide();
    hudWnd->show();
    hudWnd->play();
    if (whatsNewWnd_->hasNews()) {
        enterWhatsNew();
    } else {
        enterPowerUpOrRun();
    }
}

void WindowsManager::enterWhatsNew() {
    jabsWnd_->hide();
    open(*whatsNewWnd_);
}

void WindowsManager::leaveWhatsNew() {
    whatsNewWnd_->hide();
    enterPowerUpOrRun();
}

void WindowsManager::enterPowerUpOrRun() {
    if (c.mainModel->player.isAnyPowerUpUnlocked()) {
        enterPowerUp();
    } else {
        startNewGame();
    }
}

void WindowsManager::enterPowerUp() {
    c.music->turnDownMusic();
    hudWnd->hide();
    // Stays off until startNewGame() turns it on again, so touches on the jabs window cannot steer
    // the world behind it.
    ec_.worldView->setTouchable(false);
    open(*jabsWnd_);
}

void WindowsManager::exitPowerUp() {
    c.music->turnUpMusic();
    hudWnd->hide();
    jabsWnd_->exit();
    checkBlurBlendOnBack();
}

void WindowsManager::showPowerUpDescription(int powerUpId) {
    powerUpDescriptionWnd_->show(powerUpId);
    showWindow(*powerUpDescriptionWnd_);
}

void WindowsManager::exitPowerUpDescription() {
    powerUpDescriptionWnd_->hide();
    checkBlurBlendOnBack();
}

void WindowsManager::startNewGame() {
    Console::logInfo("New game started");
    c.gstats->trackEvent("game", "run", "start");
    // The jabs window is not always part of the way here: enterPowerUpOrRun() skips it while no
    // power-up is unlocked.
    if (jabsWnd_->visible()) {
        jabsWnd_->hide();
    }
    mainWnd_->hide();
    // enterPowerUp() hid the HUD, so it is shown again even if continueWhatsNew() did so earlier.
    hudWnd->show();
    hudWnd->play();
    c.music->playRun();
    hudWnd->powerUpChosen();
    ec_.worldView->setTouchable(true);

    ec_.engine->go();
    c.mainModel->player.statistics.incrementIntValue(PlayerStatsTypes::RUNS_TOTAL, 1);
    const GameStateContext& gsc = ec_.gameState->gsc;
    gsc.powerUp->useOnStartPowerUps();
    // A hero who is not idle at this point keeps his state, and gets neither the jump nor the
    // start sound from here.
    if (gsc.hero->fsm->is(FSM::IDLE)) {
        gsc.hero->fsm->currentState = FSM::RUNNING;
        gsc.hero->jump();
        c.s->p(SoundsEnum::UiGameStart);
    }
    checkBlurBlendOnBack();
}

void WindowsManager::heroEscapeRun(bool offered) {
    // The first run is prepared before the windows are built.
    if (hudWnd) {
        hudWnd->headerHud->heroEscapeRun(offered);
    }
}

void WindowsManager::enterPause() {
    // Engine::pause() is also what leavePause() calls to resume, so a second call while paused
    // would set the run going under the window.
    if (ec_.engine->isPaused) {
        return;
    }
    c.music->turnDownMusic();
    ec_.engine->pause();
    open(*pauseWnd_);
}

void WindowsManager::leavePause() {
    c.music->turnUpMusic();
    ec_.engine->pause();
    // The window is hidden before the veil is checked below; otherwise it would still be found on
    // top and the veil would stay up.
    pauseWnd_->hide();
    hudWnd->leavePause();
    checkBlurBlendOnBack();
}

void WindowsManager::enterTutorialFinished() {
    // A call during a pause is dropped, not kept for later.
    if (!ec_.engine->isPaused) {
        open(*tutorialFinishedWnd_);
    }
}

void WindowsManager::enterGoldenEggs() {
    openAfterRun(*goldenEggsWnd_);
}

void WindowsManager::quitGoldenEgg() {
    c.music->turnUpMusic();
    hudWnd->show();
    // A run given up from the pause window stands still, unlike one that was lost.
    if (ec_.engine->isHalted()) {
        ec_.engine->pause();
    }
    hudWnd->play();
    checkBlurBlendOnBack();
}

void WindowsManager::enterMissionFinished() {
    openAfterRun(*finishedMissionsWnd_);
}

void WindowsManager::enterNewMissions() {
    openAfterRun(*newMissionsWnd_);
}

void WindowsManager::enterLevelUp(Callback leaveCallback) {
    // show() takes the callback here, so open(), which calls it without arguments, cannot be used.
    levelUpWnd_->show(std::move(leaveCallback));
    showWindow(*levelUpWnd_);
}

void WindowsManager::enterGameOver() {
    hudWnd->gameOver();
    openAfterRun(*gameOverWnd_);
}

void WindowsManager::replay() {
    receipt.close();
    c.mainModel->saveManager.saveData();
    hudWnd->hide();
    hudWnd->gameOver();
    pauseWnd_->hide();
    gameOverWnd_->hide();
    checkBlurBlendOnBack();
    // Dispatched last, so that whatever listens finds the progress saved and the old run's windows
    // on their way out.
    dispatch(EVENT_REPLAY);
}

void WindowsManager::enterRateUs() {
    showWindow(*rateWnd_);
    mainWnd_->setTouchable(false);
}

void WindowsManager::enterMyProfile() {
    mainWnd_->chickenHouseMenu->hide();
    open(*myProfileWnd_);
}

void WindowsManager::enterStore(Callback leaveCallback) {
    storeWnd_->show(std::move(leaveCallback));
    showWindow(*storeWnd_);
}

void WindowsManager::leaveStore() {
    storeWnd_->hide();
    checkBlurBlendOnBack();
}

void WindowsManager::enterStatusWindow(const std::string& text) {
    // A game service may report its failure while the game is still loading.
    if (statusWnd_) {
        statusWnd_->fillWithText(text);
        open(*statusWnd_);
    }
}

} // namespace qv
