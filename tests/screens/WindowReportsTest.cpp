/*
 * Walks through the windows as a player would and checks what each step reports to analytics,
 * which sounds it plays and what it asks of the game service. The fixture gives the host recording
 * services, and each test describes its walk as a list of named steps. walk() plays them in order
 * and judges each by what was recorded during that step. The steps share one running game, so each
 * starts from the window its predecessor left open.
 */
#include "app/content/ContentPowerUps.h"
#include "postrun/PostRunTest.h"
#include "support/RecordingServices.h"

namespace qv {
namespace {

/// Walks through the windows on a phone that has every outside service.
class WindowReports : public PostRunTest {
protected:
    using Ui = UiTexturesEnum;
    using Lines = std::vector<std::string>;

    // Empty lists don't mean the same in each field: with no hits, analytics must hear nothing,
    // while empty sounds or service calls demand nothing.
    struct Step {
        const char* name;
        std::function<void()> play;
        /// All that analytics hears of the windows, in order.
        Lines hits = {};
        /// These two are among what is played, and what the game service is asked.
        Lines sounds = {};
        Lines serviceCalls = {};
    };

    // The services are set before any boot, and the host gets the addresses of the fixture's own
    // recorders, which the tests read and dispatch from later.
    WindowReports() {
        host.device.manufacturerName = "Android";
        host.device.online = true;
        host.services.analytics = &analytics;
        host.services.playGames = &gameService;
        host.services.social = &kit;
        host.services.ratingPage = &ratingPage;
    }

    // Marks the application as rated so that no rating prompt gets into the walk; the rating test
    // switches that off again afterwards. Signing in takes both the tap and the service's answer,
    // which is dispatched by hand.
    void bootSignedIn(int level) {
        boot(veteran(level, 10'000, R"({"settings": {"isApplicationRated": true}})"));
        tapPicture(Ui::GOOGLE);
        gameService.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
    }

    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // Hits and calls from booting or from the previous step are dropped, so each step
            // answers only for itself.
            analytics.hits.clear();
            gameService.takeCalls();
            Lines sounds;
            // The audio history isn't cleared but measured: what lies beyond this index was played
            // during the step.
            const std::size_t playedBefore = host.audio.history().size();

            step.play();
            // Gives delayed sounds and reports time to arrive, so that they count for this step
            // and not the next.
            advance(500);

            // Hits starting with "fps/" would upset the comparison below, which is exact in
            // content and order.
            std::erase_if(analytics.hits, [](const auto& hit) { return hit.starts_with("fps/"); });
            for (std::size_t i = playedBefore; i < host.audio.history().size(); ++i) {
                sounds.push_back(host.audio.history()[i].name);
            }
            EXPECT_EQ(analytics.hits, step.hits);
            // Superset checks let other sounds and calls pass, but a line listed twice would have
            // to occur twice.
            EXPECT_THAT(sounds, testing::IsSupersetOf(step.sounds));
            EXPECT_THAT(gameService.takeCalls(), testing::IsSupersetOf(step.serviceCalls));
        }
    }

    // This helper and the three after it return an action instead of performing it, so nothing is
    // tapped while the list of steps is being built. The label is kept as a pointer and must
    // outlive the walk, as string literals do.
    auto text(const char* label) {
        return [this, label] { tapText(label); };
    }
    // The texture's name is copied into the action, so a temporary string may be passed.
    auto picture(const std::string& texture) {
        return [this, texture] { tapPicture(texture); };
    }
    auto awaiting(const char* label) {
        return [this, label] { waitFor(label); };
    }
    // Opens the menu and then picks the entry, so the menu's own sounds belong to the same step.
    auto menuEntry(const char* label) {
        return [this, label] {
            tapPicture(Ui::CHICKEN_HOUSE);
            tapText(label);
        };
    }

    RecordingAnalytics analytics;
    RecordingPlayGames gameService;
    RecordingSocialKit kit;
    RecordingRatingPage ratingPage;
};

// clang-format off
TEST_F(WindowReports, AroundTheMainWindow) {
    bootSignedIn(LEVEL);
    const auto close = picture(Ui::EXIT_IMG);
    // Leaves the application and returns, as happens when a page opens outside it. The same action
    // is played twice, and the service must hear 1 and then 2.
    const auto like = [this] {
        tapPicture(Ui::STORE_VANDRELGAMES_IMG);
        driver().setActive(false);
        driver().setActive(true);
    };
    // The order matters: "back" from the hats lands in the dressroom, which reports itself again,
    // and each "close" clears the way for the next menu entry.
    walk({
        {"upgrades", menuEntry("UPGRADES"), {"ui/window/upgrades/1"},
         {"UiChickenMenuIn", "UiChickenMenuOut", "UiPopupIntro"}},
        {"an upgrade", text("UPGRADE"), {"player/model/upgradePowerUp/9"}, {"UiUpgrade"}},
        {"close", close, {}, {"UiButton2", "UiPopupOutro"}},
        {"dressroom", menuEntry("DRESSROOM"), {"ui/windowShow/customizeWindow/1"}},
        {"hats", picture(Ui::CUSTOMIZE_HATS), {"ui/windowShow/concreteCustomizeWindow_hats/1"}},
        {"a hat", text("BUY"), {"player/buyCustomization/hat_eggshell/500"}, {"UiEggReward"}},
        {"back", text("BACK"), {"ui/windowShow/customizeWindow/1"}},
        {"close", close},
        {"profile", menuEntry("MY PROFILE"), {"ui/windowShow/myProfile/1"}},
        {"achievements", picture(Ui::ACHIEVEMENT_BUTTON),
         {"ui/buttonTapped/myProfile_achievements/1"}, {}, {"showAchievements"}},
        {"leaderboards", picture(Ui::LEADERBOARD_BUTTON),
         {"ui/buttonTapped/myProfile_leaderBoard/1"}, {}, {"showLeaderboards"}},
        {"back", text("BACK")},
        {"missions", menuEntry("MISSIONS"), {"ui/windowShow/activeMissions/1"}},
        {"close", close},
        {"credits", menuEntry("CREDITS")},
        {"the secret", text("CREDITS"), {}, {"UiCredits"}, {"unlock DiscoverSecretButton"}},
        {"close", close},
        {"store", menuEntry("STORE"), {"view/StoreOpen", "ui/window/store/1"}},
        {"one page", like, {}, {}, {"increment SocialChicken 1"}},
        {"the other", like, {}, {}, {"increment SocialChicken 2"}},
        {"close", close},
        {"the sign", [this] { driver().tap(Point{640, 200}); }, {}, {}, {"unlock SwingLogo"}},
    });
}

TEST_F(WindowReports, IntoARunAndThroughItsEnd) {
    // Makes a broken egg worth 15 coins. With the 30 set later, the run totals 45, the number
    // expected in both the score and the shared text. The other egg is sold, and its 20 don't
    // enter that total.
    fillEggsWith("Moneta", 15);
    bootSignedIn(8);
    // A new jab to announce is what brings up the news on the first tap, ahead of the jabs'
    // window.
    player().newJABs = {"banana"};
    const auto banana = picture(c().cnt->cntPowerUp->getByName("banana")->asset);
    // Calls the hero's game over directly instead of staging a chase, then accepts the offered
    // second life.
    const auto getCaught = [this] {
        gsc().hero->possibleGameOverByNpc();
        waitFor("PLAY ON?");
        tapPicture(c().cnt->cntPowerUp->getByName("ressurect")->asset);
    };
    // Played while the pause is open, because its last tap is the pause's reload button. Two eggs
    // are set so that one can be sold and the other broken.
    const auto endWithAHaul = [this] {
        stats().distance = 120;
        stats().coins = 30;
        stats().exp = 3;
        stats().eggs = 2;
        completeMissions(1);
        // One point short of level 9, so the run's 3 points are enough to lift the player from
        // level 8.
        player().exp = level(9).reqExp - 1;
        tapPicture(Ui::RELOAD_IMG);
    };
    // Waits until the share button shows, so that the sounds of the counting fall within this
    // step.
    const auto awaitButtons = [this] {
        tapText("OKAY");
        advanceUntil([this] { return showsPicture(Ui::FB_IMG); });
    };
    // The draw is fixed so that the expected caption is the one chosen. The login is answered
    // first and the request second; the description is then read from the last request sent.
    const auto share = [this] {
        host.random.fixed = 0.9;
        tapPicture(Ui::FB_IMG);
        kit.dispatch(SocialKit::LOGGED_IN, {});
        host.random.fixed.reset();
        kit.dispatch(SocialKit::REQUEST_RESPONSE, {.graphPath = "me/feed"});
        EXPECT_THAT(kit.lastRequest.members["description"],
                    testing::EndsWith("120 Metres, gained 3 XP and collected 45 Coins!"));
        EXPECT_TRUE(showsPicture(Ui::COMPLETE_TICK));
    };
    // Common tail of the two sharing hits, which must carry the same caption.
    const std::string caption = "/Make your chicken even better!/1";
    walk({
        {"news", [this] { tap(); }, {"ui/window/whatsNew/1"}},
        {"jabs", picture(Ui::PLAY_IMG), {"ui/window/jabsInventory/1"}},
        {"a jab", banana, {"player/model/buyJAB/5"}, {"UiJabSelectedDeselected", "UiJabBought"}},
        {"a slot", picture(Ui::PLUS_ICON_IMG_BLUE), {"player/model/slotUnlocked/1"}},
        {"put back", picture(Ui::MINUS_ICON_BLUE_IMG), {}, {"UiJabSelectedDeselected"}},
        {"start", text("START"), {"game/run/start/1"}, {"UiGameStart"}},
        {"tutorial's end", [this] { c().windowsManager->enterTutorialFinished(); },
         {"ui/window/tutorialFinish/1"}, {"UiEggReward"}},
        {"go on", picture(Ui::PLAY_IMG)},
        {"second chance", getCaught,
         {"player/model/useExtraLife/1", "game/jabPowerupUse/ressurect/1"}},
        {"pause", picture(Ui::PAUSE_BTN_IMG), {"ui/window/pause/1"}},
        {"eggs", endWithAHaul, {"ui/windowShow/goldenEggs/1"}},
        {"sell", text("SELL FOR 20"), {}, {"UiEggSold"}},
        {"break", text("BREAK"), {}, {"UiEggBreak", "UiEggReward"}},
        {"a mission", awaiting("LEVEL UP"), {},
         {"UiMissionDone", "UiStarJump1", "UiStarJump2", "UiUpgrade"}},
        {"a level", [this] { tapText("OK"); waitFor("NEW MISSION"); },
         {"player/model/levelUp/9"}, {"UiCoinAdd"}},
        {"results", awaitButtons, {"ui/windowShow/gameOver/1"},
         {"UiCountUp2", "UiUpgrade", "UiButtonPopUp"}, {"score Distance 120", "score Coins 45"}},
        {"achievements", picture(Ui::ACHIEVEMENT_BUTTON),
         {"ui/buttonTapped/gameOver_achievements/1"}, {}, {"showAchievements"}},
        {"leaderboards", picture(Ui::LEADERBOARD_BUTTON),
         {"ui/buttonTapped/gameOver_leaderBoard/1"}, {}, {"showLeaderboards"}},
        {"share", share,
         {"sharing/facebook_call_gameOver" + caption, "sharing/facebook_call_success" + caption},
         {}, {"unlock ShareResultsOnWall"}},
        {"next", [this] { tapPicture(Ui::PLAY_IMG); waitFor("TAP TO PLAY"); }, {},
         {"UiCoinAdd", "UiStarJump2"},
         {"increment TakeXRuns 1", "increment SellEggXTimes 1", "increment BreakXEggs 1"}},
    });
    // Counted over the whole walk, since walk() clears the hits but not this counter.
    EXPECT_EQ(analytics.dispatches, 1);
}

// The prompt comes at level 4 and again at level 14, and declining is reported differently: "rate"
// the first time, "remind" the second.
TEST_F(WindowReports, FromTheRatingPrompt) {
    bootSignedIn(3);
    c().mainModel->settings.isApplicationRated = false;
    // Sets the level directly and enters the main window, where the prompt is raised.
    const auto askAt = [this](int level) {
        return [this, level] {
            player().levelId = level;
            c().windowsManager->enterMain();
        };
    };
    const auto decline = picture(Ui::EXIT_CORNER_BTN_IMG_RED);
    const Lines asked{"ui/windowShow/rateWindow/1"};
    walk({
        {"first prompt", askAt(4), asked},
        {"later", decline, {"rating/later/rate/1"}},
        {"reminder", askAt(14), asked},
        {"never", decline, {"rating/later/remind/1"}},
    });
    // Undoes the second refusal so that the reminder can appear once more at level 14 and be
    // accepted this time.
    c().mainModel->settings.isRatingDeclined = false;
    walk({
        {"reminder", askAt(14), asked},
        {"rate", text("RATE AND GRAB 500"), {"rating/clicked/success/1"}, {},
         {"unlock RateQuorvel"}},
    });
}
// clang-format on

} // namespace
} // namespace qv
