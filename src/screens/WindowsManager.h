#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"
#include "run/ports/HudPort.h"
#include "screens/postrun/RunReceipt.h"

#include <map>

namespace qv {

class CommonHudComponents;
class Context;
class DimmingLayer;
class EngineContext;
class HudWindow;
class JabsInventoryWindow;
class KeyPress;
class LevelUpWindow;
class MainWindow;
class PowerUpDescriptionWindow;
class StatusWindow;
class StoreWindow;
class WhatsNewWindow;
class Window;

/// Holds every screen of the game: it stacks, slides and dims them, and every move from one to
/// another is one of its operations. The windows are built when it first reaches the stage.
class WindowsManager final : public Container, public HudPort {
public:
    /// The finished run is to be replaced by a fresh one.
    static constexpr Event<> EVENT_REPLAY{"EVENT_REPLAY"};
    static constexpr double INTRO_TIME = 0.35;
    static constexpr double OUTRO_TIME = 0.2;

    WindowsManager(Context& context, EngineContext& engineContext);

    // For the windows. Either slide cancels the other one, completion and all.
    void makeIntro(Window& window, Callback onComplete = nullptr);
    void makeOutro(Window& window, Callback onComplete = nullptr);
    /// Puts the veil under the top window, or fades it out if none is open.
    void checkBlurBlendOnBack();

    // The road into a run.
    void enterMain(bool startMusicIdle = true);
    void leaveMain() { continueWhatsNew(); }
    void leaveWhatsNew();
    void exitPowerUp();
    void play() { startNewGame(); }
    void showPowerUpDescription(int powerUpId);
    void exitPowerUpDescription();

    // During a run. Pause and the tutorial's last window open only over a run in play.
    void heroEscapeRun(bool offered) override;
    void enterPause() override;
    void leavePause();
    void enterTutorialFinished() override;
    void leaveTutorialFinished() { checkBlurBlendOnBack(); }

    // After a run.
    void enterGoldenEggs();
    /// Brings the HUD back for an egg's extra life, and restarts a run that was given up.
    void quitGoldenEgg();
    void enterMissionFinished();
    void enterNewMissions();
    void enterLevelUp(Callback leaveCallback = nullptr);
    void enterGameOver();
    void replay();

    // Around the main window.
    void enterRateUs();
    void leaveRateUs() { returnToMain(); }
    void enterActiveMissions() { openOverMain(*activeMissionsWnd_); }
    void leaveActiveMissions() { returnToMain(); }
    void enterUpgrade() { openOverMain(*upgradeWnd_); }
    void leaveUpgrade() { returnToMain(); }
    void enterCustomize() { openOverMain(*customizeWnd_); }
    void leaveCustomize() { returnToMain(); }
    void enterCustomizeHats() { openOverMain(*hatsWnd_); }
    void enterCustomizeBodies() { openOverMain(*bodiesWnd_); }
    void enterCustomizeShoes() { openOverMain(*shoesWnd_); }
    void enterCredits() { openOverMain(*creditsWnd_); }
    void leaveCredits() { returnToMain(); }
    void enterMyProfile();

    // From anywhere.
    /// Calls back once the store has slid out again.
    void enterStore(Callback leaveCallback = nullptr);
    void leaveStore();
    void enterStatusWindow(const std::string& text) override;
    void setWindowsVisible(bool shown) override { setVisible(shown); }

    std::shared_ptr<HudWindow> hudWnd;
    /// Always the top child.
    std::shared_ptr<CommonHudComponents> commonComponents;
    /// What the windows after a run show of the player's figures.
    RunReceipt receipt;

private:
    /// The share of the stage that the limiting side of a fitted window takes.
    static constexpr double FITTED_SHARE = 0.9;
    /// How long a window takes to fade as another one opens over it, and to come back.
    static constexpr double COVER_SECONDS = 0.2;

    struct Slides {
        Tween intro;
        Tween outro;
        Tween cover;
        bool covered = false;
        /// Where the window stands once it has slid in.
        double restX = 0;
    };

    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> make(Arguments&&... arguments) {
        return std::make_shared<Kind>(c, ec_, *this, std::forward<Arguments>(arguments)...);
    }
    void onAddedToStage();
    void createWindows();
    void stackWindows();
    void addNewWindow(const std::shared_ptr<Window>& window, bool fitted);
    void fitToStage(Window& window) const;
    void showWindow(Window& window);
    Node* topWindow() const;
    /// Around each picture and text that a window draws, here, as they lie once it has slid in.
    std::vector<Rect> restingPictures(Node& window) const;
    /// A window with another one open over it fades out, so that only the upper one reads as
    /// usable; a short message leaves in sight the window that it speaks of.
    void coverWindowsBelowTheTop();
    void setCovered(Node& window, Slides& slides, bool covered);
    void putBelow(Node& child, const Node& upper);
    void checkKeypress(const KeyPress& press);

    void open(Window& window);
    void openOverMain(Window& window);
    void openAfterRun(Window& window);
    void returnToMain();
    void continueWhatsNew();
    void enterWhatsNew();
    void enterPowerUpOrRun();
    void enterPowerUp();
    void startNewGame();

    Context& c;
    EngineContext& ec_;
    std::shared_ptr<DimmingLayer> blur_;
    /// Every window but the HUD and the main window.
    std::map<Node*, Slides> windows_;

    std::shared_ptr<MainWindow> mainWnd_;
    std::shared_ptr<Window> pauseWnd_;
    std::shared_ptr<StatusWindow> statusWnd_;
    std::shared_ptr<Window> tutorialFinishedWnd_;

    std::shared_ptr<Window> goldenEggsWnd_;
    std::shared_ptr<Window> finishedMissionsWnd_;
    std::shared_ptr<Window> newMissionsWnd_;
    std::shared_ptr<LevelUpWindow> levelUpWnd_;
    std::shared_ptr<Window> gameOverWnd_;

    std::shared_ptr<WhatsNewWindow> whatsNewWnd_;
    std::shared_ptr<JabsInventoryWindow> jabsWnd_;
    std::shared_ptr<PowerUpDescriptionWindow> powerUpDescriptionWnd_;
    std::shared_ptr<StoreWindow> storeWnd_;
    std::shared_ptr<Window> upgradeWnd_;
    std::shared_ptr<Window> customizeWnd_;
    std::shared_ptr<Window> hatsWnd_;
    std::shared_ptr<Window> bodiesWnd_;
    std::shared_ptr<Window> shoesWnd_;

    std::shared_ptr<Window> activeMissionsWnd_;
    std::shared_ptr<Window> myProfileWnd_;
    std::shared_ptr<Window> creditsWnd_;
    std::shared_ptr<Window> rateWnd_;
};

} // namespace qv
