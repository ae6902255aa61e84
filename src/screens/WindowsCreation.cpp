/*
 * Builds the screens once and stacks them as children of the manager. createWindows() fixes the
 * order in which they come to exist, and so the order in which they hear events; stackWindows()
 * separately fixes the order in which they are drawn. The HUD and the main window lie at the
 * bottom, then the veil, the sliding windows, and the shared counters on top.
 */
#include "screens/CommonHudComponents.h"
#include "screens/DimmingLayer.h"
#include "screens/PauseWindow.h"
#include "screens/StatusWindow.h"
#include "screens/WindowsManager.h"
#include "screens/home/ActiveMissionsWindow.h"
#include "screens/home/CreditsWindow.h"
#include "screens/home/MainWindow.h"
#include "screens/home/RateWindow.h"
#include "screens/hud/HudWindow.h"
#include "screens/hud/TutorialFinishedWindow.h"
#include "screens/postrun/FinishedMissionsWindow.h"
#include "screens/postrun/GameOverWindow.h"
#include "screens/postrun/GoldenEggsWindow.h"
#include "screens/postrun/LevelUpWindow.h"
#include "screens/postrun/NewMissionsWindow.h"
#include "screens/profile/MyProfileWindow.h"
#include "screens/shop/dressroom/ConcreteCustomizeWindow.h"
#include "screens/shop/dressroom/CustomizeWindow.h"
#include "screens/shop/jabs/JabsInventoryWindow.h"
#include "screens/shop/jabs/PowerUpDescriptionWindow.h"
#include "screens/shop/news/WhatsNewWindow.h"
#include "screens/shop/store/StoreWindow.h"
#include "screens/shop/upgrades/UpgradeWindow.h"

namespace qv {

void WindowsManager::createWindows() {
    blur_ = std::make_shared<DimmingLayer>(c);
    commonComponents = std::make_shared<CommonHudComponents>(c);
    mainWnd_ = make<MainWindow>();
    pauseWnd_ = make<PauseWindow>();
    hudWnd = make<HudWindow>();
    statusWnd_ = make<StatusWindow>();

    // These hear the end of a run in the order in which they are made. It matters: with no mission
    // left to hand out, the second one clears the way for the third within the same event.
    finishedMissionsWnd_ = make<FinishedMissionsWindow>();
    newMissionsWnd_ = make<NewMissionsWindow>();
    gameOverWnd_ = make<GameOverWindow>();
    goldenEggsWnd_ = make<GoldenEggsWindow>();
    levelUpWnd_ = make<LevelUpWindow>();

    // Before a run.
    whatsNewWnd_ = make<WhatsNewWindow>();
    jabsWnd_ = make<JabsInventoryWindow>();
    powerUpDescriptionWnd_ = make<PowerUpDescriptionWindow>();
    storeWnd_ = make<StoreWindow>();
    upgradeWnd_ = make<UpgradeWindow>();
    customizeWnd_ = make<CustomizeWindow>();
    // One class serves the three kinds of clothing, told apart by this name.
    hatsWnd_ = make<ConcreteCustomizeWindow>("hats");
    bodiesWnd_ = make<ConcreteCustomizeWindow>("bodies");
    shoesWnd_ = make<ConcreteCustomizeWindow>("shoes");

    // The rest.
    activeMissionsWnd_ = make<ActiveMissionsWindow>();
    myProfileWnd_ = make<MyProfileWindow>();
    creditsWnd_ = make<CreditsWindow>();
    rateWnd_ = make<RateWindow>();
    tutorialFinishedWnd_ = make<TutorialFinishedWindow>();
}

void WindowsManager::stackWindows() {
    // The HUD and the main window are added directly, not through addNewWindow(), so they get no
    // slides and topWindow() never takes them for a window that needs the veil.
    addChild(hudWnd);
    hudWnd->hide();
    addChild(mainWnd_);
    mainWnd_->hide();
    addChild(blur_);

    constexpr bool FITTED = true;
    constexpr bool AS_LAID_OUT = false;
    // This is only the starting order: showWindow() later moves a window to the top of the others.
    // Windows marked FITTED are scaled and centred by fitToStage(); the rest keep the place and
    // size they gave themselves. A new sliding window has to be listed here, because makeIntro()
    // and makeOutro() look its slides up with at(), which throws for one that was never added.
    const std::pair<std::shared_ptr<Window>, bool> bottomToTop[] = {
        {pauseWnd_, FITTED},
        {gameOverWnd_, FITTED},
        {jabsWnd_, FITTED},
        {goldenEggsWnd_, AS_LAID_OUT},
        {activeMissionsWnd_, FITTED},
        {finishedMissionsWnd_, AS_LAID_OUT},
        {levelUpWnd_, AS_LAID_OUT},
        {storeWnd_, FITTED},
        {upgradeWnd_, FITTED},
        {creditsWnd_, FITTED},
        {myProfileWnd_, AS_LAID_OUT},
        {statusWnd_, AS_LAID_OUT},
        {powerUpDescriptionWnd_, FITTED},
        {whatsNewWnd_, FITTED},
        {newMissionsWnd_, AS_LAID_OUT},
        {rateWnd_, AS_LAID_OUT},
        {tutorialFinishedWnd_, AS_LAID_OUT},
        {customizeWnd_, FITTED},
        {hatsWnd_, FITTED},
        {bodiesWnd_, FITTED},
        {shoesWnd_, FITTED},
    };
    for (const auto& [window, fitted] : bottomToTop) {
        addNewWindow(window, fitted);
    }
    // Added last, and it has to stay a child: showWindow() places windows just below it, so the
    // counters are drawn over every window.
    addChild(commonComponents);
}

} // namespace qv
