/*
 * Checks the windows as a stack managed by one object: their order, sizes, slides, the veil behind
 * the top one, and the music and shared counters that go with them. The windows exist from boot
 * on, so tests can measure ones that were never opened. Timing tests step the clock to just before
 * and just after a change is due. A second group repeats the layout checks on a narrow and a wide
 * screen.
 */
#include "screens/WindowsManager.h"
#include "app/assets/Fonts.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "progress/MainModel.h"
#include "screens/CommonHudComponents.h"
#include "screens/DimmingLayer.h"
#include "screens/PauseWindow.h"
#include "screens/StatusWindow.h"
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
#include "support/CourseTest.h"
#include "support/Scene.h"
#include "support/host/RecordingAudio.h"
#include "ui/MainBoard.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/AddCoinsWidget.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/labels/LabelOnPlankComp.h"

#include <typeindex>

namespace qv {
namespace {

// Reaches the windows by their type inside the manager.
class Windows : public CourseTest {
protected:
    using CourseTest::CourseTest;

    WindowsManager& manager() { return *c().windowsManager; }
    template <class Kind>
    Kind& only() {
        // Returns the first match, and at() throws if there is none. For a type with several
        // instances, such as the kinds of clothes, loop over nodesOfType() instead.
        return *nodesOfType<Kind>(manager()).at(0);
    }
    // Both nodes have to be direct children of the manager, as their positions in its list are
    // compared.
    bool veilIsJustBelow(const Node& window) {
        return *manager().childIndex(only<DimmingLayer>()) + 1 == manager().childIndex(window);
    }
};

TEST_F(Windows, OneVeilFollowsTheTopWindowAndLeavesWithTheLast) {
    runOnCourse();
    const Node& veil = only<DimmingLayer>();
    driver().back();
    advance(400);
    manager().enterStatusWindow("HELLO");
    EXPECT_TRUE(veilIsJustBelow(only<StatusWindow>()));
    advance(300);
    EXPECT_TRUE(showsPicture(UiTexturesEnum::RESUME_IMG)) << "a message leaves its window in sight";
    // The button is still visible under the message, but the veil lies between: the tap must not
    // resume the run.
    driver().tap(*pictures(UiTexturesEnum::RESUME_IMG).at(0));
    EXPECT_TRUE(c().engine->isPaused);

    // The message leaves by itself, and the veil has to drop back beneath the pause, which is
    // still open.
    ASSERT_TRUE(advanceUntil([&] { return !only<StatusWindow>().visible(); }));
    EXPECT_TRUE(veilIsJustBelow(only<PauseWindow>()));
    EXPECT_EQ(veil.alpha(), 0.5);
    // The shared counters stay last in the list, above the windows, even after the veil has moved.
    EXPECT_EQ(manager().children().back(), manager().commonComponents);

    tapPicture(UiTexturesEnum::RESUME_IMG);
    // Tapped right after resuming, while the veil is still fading. The hero has to jump, so a veil
    // on its way out must let taps through.
    tap();
    EXPECT_EQ(state(), FSM::JUMPING) << "the fading veil took the tap";
    advance(400);
    EXPECT_FALSE(veil.visible());
}

TEST_F(Windows, AnInvisibleStripGivesABoardItsMarginsAboveAndBelowForTheFit) {
    boot(veteran());
    // Finds the strip by its alpha of 0.001 and returns how far it sticks out above and below the
    // board. For a board from 100 to 500 and a strip from 30 to 640, that gives 70 and 140.
    const auto measure = [](Container& window) {
        const MainBoard& plank = *nodesOfType<MainBoard>(window).at(0);
        const Rect board{plank.x(), plank.y(), plank.width(), plank.height()}; // without plants
        for (const auto& child : window.children()) {
            if (const auto* strip = dynamic_cast<const Quad*>(child.get());
                strip != nullptr && strip->alpha() == 0.001) {
                EXPECT_NEAR(strip->bounds().centre().x, board.centre().x, 1e-6);
                EXPECT_NEAR(strip->width(), 10, 1e-6);
                return Point{board.top() - strip->bounds().top(),
                             strip->bounds().bottom() - board.bottom()};
            }
        }
        // No real margin pair looks like this, so a window without a strip fails its comparison.
        return Point{-1, -1};
    };
    EXPECT_EQ(measure(only<PauseWindow>()), (Point{70, 140}));
    EXPECT_EQ(measure(only<GameOverWindow>()), (Point{150, 150}));
    EXPECT_EQ(measure(only<StoreWindow>()), (Point{80, 80}));
    EXPECT_EQ(measure(only<ActiveMissionsWindow>()), (Point{130, 130}));
}

TEST_F(Windows, EachBoardIsTheStandardBoardScaledAsItsWindowWants) {
    boot(veteran());
    // The pause's board is only drawn taller, and its picture is scaled alike on both axes.
    const double standard = nodesOfType<MainBoard>(only<PauseWindow>()).at(0)->scaleX();
    // Dividing by the standard scale leaves only the window's own factor: a store board at 1.2
    // times the standard width and 0.89 times its height gives {1.2, 0.89}.
    const auto scaleOf = [&](Container& window) {
        const MainBoard& board = *nodesOfType<MainBoard>(window).at(0);
        return Point{board.scaleX() / standard, board.scaleY() / standard};
    };
    // Holds references to the windows, so the table measures the live ones.
    const struct {
        const char* name;
        Container& window;
        Point scale;
    } boards[] = {
        {"store", only<StoreWindow>(), {1.2, 0.89}},
        {"status", only<StatusWindow>(), {0.85, 0.85}},
        {"upgrades", only<UpgradeWindow>(), {1.35, 1.35}},
        {"dressroom", only<CustomizeWindow>(), {0.91, 0.85}},
        {"rating", only<RateWindow>(), {0.91, 0.85}},
        {"credits", only<CreditsWindow>(), {0.85, 0.85}},
    };
    for (const auto& [name, window, scale] : boards) {
        EXPECT_NEAR(scaleOf(window).x, scale.x, 1e-9) << name;
        EXPECT_NEAR(scaleOf(window).y, scale.y, 1e-9) << name;
    }
    // Several windows share this type and only() would find just the first, so each is checked in
    // a loop.
    for (ConcreteCustomizeWindow* kind : nodesOfType<ConcreteCustomizeWindow>(manager())) {
        EXPECT_NEAR(scaleOf(*kind).x, 1.1, 1e-9) << "a kind of clothes";
        EXPECT_NEAR(scaleOf(*kind).y, 1, 1e-9) << "a kind of clothes";
    }
}

TEST_F(Windows, EveryWindowHasItsPlaceInTheStackAndOnlySomeAreFittedToTheScreen) {
    boot(veteran());
    // The type expected at one position in the stack, and whether that window is scaled to fit the
    // screen.
    struct Place {
        std::type_index kind;
        bool fitted;
    };
    const auto at = [](const std::type_info& kind, bool fitted) { return Place{kind, fitted}; };
    // Bottom up.
    const std::vector<Place> stack{
        at(typeid(HudWindow), false),
        at(typeid(MainWindow), false),
        at(typeid(DimmingLayer), false),
        at(typeid(PauseWindow), true),
        at(typeid(GameOverWindow), true),
        at(typeid(JabsInventoryWindow), true),
        at(typeid(GoldenEggsWindow), false),
        at(typeid(ActiveMissionsWindow), true),
        at(typeid(FinishedMissionsWindow), false),
        at(typeid(LevelUpWindow), false),
        at(typeid(StoreWindow), true),
        at(typeid(UpgradeWindow), true),
        at(typeid(CreditsWindow), true),
        at(typeid(MyProfileWindow), false),
        at(typeid(StatusWindow), false),
        at(typeid(PowerUpDescriptionWindow), true),
        at(typeid(WhatsNewWindow), true),
        at(typeid(NewMissionsWindow), false),
        at(typeid(RateWindow), false),
        at(typeid(TutorialFinishedWindow), false),
        at(typeid(CustomizeWindow), true),
        at(typeid(ConcreteCustomizeWindow), true),
        at(typeid(ConcreteCustomizeWindow), true),
        at(typeid(ConcreteCustomizeWindow), true),
        at(typeid(CommonHudComponents), false),
    };
    const auto& children = manager().children();
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(children.size(), stack.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const Node& child = *children[i];
        // typeid on a reference to a polymorphic object yields its actual class, so each child is
        // compared by what it really is.
        EXPECT_EQ(std::type_index(typeid(child)), stack[i].kind) << i;
        // Fitting shows as a scale other than 1, so this holds only on a screen where the fitted
        // windows don't come out at exactly 1.
        const bool fitted = child.scaleX() != 1;
        EXPECT_EQ(fitted, stack[i].fitted) << i << " " << stack[i].kind.name();
    }
}

TEST_F(Windows, AWindowSlidesInForAThirdOfASecondAndOutInAFifthAndTheVeilFades) {
    boot(veteran());
    const Node& store = only<StoreWindow>();
    const Node& veil = only<DimmingLayer>();
    manager().enterStore();
    driver().settle();
    // The slide starts a whole stage width to the left of the stage's origin.
    EXPECT_EQ(store.x(), -c().layouts->stageWidth());
    advance(150);
    EXPECT_GT(veil.alpha(), 0.1);
    EXPECT_LT(veil.alpha(), 0.5);
    // Now 340 ms in: the veil has reached its full 0.5 while the store still has a little way to
    // go.
    advance(190);
    EXPECT_EQ(veil.alpha(), 0.5);
    const double nearlyThere = store.x();
    // At 370 ms the store has arrived; the long wait afterwards proves that it doesn't drift on.
    advance(30);
    const double there = store.x();
    EXPECT_LT(nearlyThere, there - 0.01);
    advance(1000);
    EXPECT_EQ(store.x(), there);

    manager().leaveStore();
    advance(150);
    EXPECT_TRUE(store.visible());
    EXPECT_GT(veil.alpha(), 0.1);
    EXPECT_LT(veil.alpha(), 0.4);
    // At 190 ms the store is still visible and at 220 ms it is gone, which brackets the fifth of a
    // second. The veil is allowed until 320 ms.
    advance(40);
    EXPECT_TRUE(store.visible());
    advance(30);
    EXPECT_FALSE(store.visible());
    advance(100);
    EXPECT_FALSE(veil.visible());
}

// One finger goes down on the play spot, another tap opens the store, and only then is the first
// finger lifted. The release must not complete a tap on what is now covered.
TEST_F(Windows, AFingerOnAButtonThatAWindowThenCoversDoesNothing) {
    boot(veteran());
    driver().press(playSpot(), 1);
    driver().tap(*only<AddCoinsWidget>().plusIcon);
    driver().release(playSpot(), 1);
    waitFor("STORE");
    EXPECT_TRUE(c().engine->isPaused) << "a run started behind the store";
}

TEST_F(Windows, AWindowShownAgainWhileItSlidesOutStaysShown) {
    runOnCourse();
    driver().back();
    advance(400);
    // Taken once the slide in is over, to compare with the place the window returns to.
    const double restingX = only<PauseWindow>().x();
    tapPicture(UiTexturesEnum::RESUME_IMG);
    // Halfway through the slide out of about 200 ms, the pause is asked for again.
    advance(100);
    driver().back();
    // Long enough for the interrupted slide out to have ended; its ending must not hide the window
    // that was shown again.
    advance(1000);

    EXPECT_TRUE(shows("PAUSE"));
    EXPECT_EQ(only<PauseWindow>().x(), restingX);
    EXPECT_EQ(only<DimmingLayer>().alpha(), 0.5);
    tapPicture(UiTexturesEnum::RESUME_IMG);
    EXPECT_FALSE(c().engine->isPaused);
}

TEST_F(Windows, BackPausesARunOnceAndExitsFromTheMainWindow) {
    runOnCourse();
    // The second press finds the pause already open and must neither resume the run nor leave the
    // game.
    for (int press = 0; press < 2; ++press) {
        driver().back();
        advance(500);
        EXPECT_TRUE(shows("PAUSE"));
        EXPECT_TRUE(c().engine->isPaused);
        ASSERT_FALSE(driver().runtime().hasExited());
    }

    boot(veteran());
    // Given in memory only; the next boot finds them, so leaving through back has to save.
    player().addCoins(7);
    driver().back();
    EXPECT_TRUE(driver().runtime().hasExited());
    boot();
    EXPECT_EQ(player().getCoins(), 7);
}

TEST_F(Windows, TheMusicTurnsDownUnderTheRunsWindowsAndChangesThemeOnlyAtMainAndAtTheStart) {
    // What a listener would notice. Counting the started tracks tells a theme that plays on from
    // one that was started afresh, which theme and volume alone can't show.
    struct Heard {
        std::string theme;
        double volume;
        int tracksStarted;
        bool operator==(const Heard&) const = default;
    };
    /// The track that started last, once its easing is over.
    const auto heard = [this] {
        advance(2500);
        Heard now{"none", 0, 0};
        for (const RecordingAudio::Playing& playing : host.audio.history()) {
            if (playing.isTrack) {
                ++now.tracksStarted;
                now.theme = playing.path.find("/run/") != std::string::npos ? "run" : "idle";
                now.volume = playing.stopped ? 0 : playing.options.volume;
            }
        }
        return now;
    };
    layBareCourse(host);
    boot(veteran(8, 500));
    const double idleVolume = c().defaults().musicVolumeIdle;
    const double runVolume = c().defaults().musicVolumeRun;
    const double quiet = c().defaults().musicVolumeQuiet;
    const Heard atMain = heard();
    // Compared with its own count, because the number of tracks started by booting isn't what is
    // tested. Later counts are relative to it: one more for the run, another for the return to the
    // main window.
    EXPECT_EQ(atMain, (Heard{"idle", idleVolume, atMain.tracksStarted}));
    const int idle = atMain.tracksStarted;

    tapText("TAP TO PLAY");
    EXPECT_EQ(heard(), (Heard{"idle", quiet, idle})) << "the jabs' window";
    tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    EXPECT_EQ(heard(), (Heard{"idle", idleVolume, idle}))
        << "back at the main window, the same track";

    tapText("TAP TO PLAY");
    tapPicture(UiTexturesEnum::PLAY_IMG);
    EXPECT_EQ(heard(), (Heard{"run", runVolume, idle + 1}));
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    EXPECT_EQ(heard(), (Heard{"run", quiet, idle + 1})) << "the pause";
    tapPicture(UiTexturesEnum::RESUME_IMG);
    EXPECT_EQ(heard(), (Heard{"run", runVolume, idle + 1}));

    // Keeps the woman from interfering, then brings on the offer by calling the hero's game over
    // directly.
    keepWomanWaiting();
    hero().possibleGameOverByNpc();
    waitFor("PLAY ON?");
    // The offer itself leaves the music at full volume; it turns down only with the results.
    EXPECT_EQ(heard().volume, runVolume) << "the offer of a second chance";
    tapPicture(UiTexturesEnum::EXIT_IMG);
    waitFor("GAME RESULTS");
    EXPECT_EQ(heard(), (Heard{"run", quiet, idle + 1})) << "the results";
    // The results bring in their play button late, so it has to be waited for before it can be
    // tapped.
    ASSERT_TRUE(advanceUntil([&] { return showsPicture(UiTexturesEnum::PLAY_IMG); }));
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(heard(), (Heard{"idle", idleVolume, idle + 2}));
}

// Asks for the main window in the middle of a paused run. The request has to be refused with one
// logged error, leaving the pause as it was.
TEST_F(Windows, TheMainWindowDoesNotBreakIntoAPausedRun) {
    runOnCourse();
    advance(1000);
    driver().back();
    manager().enterMain();
    advance(500);

    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("This shouldn't happen")));
    EXPECT_FALSE(shows("TAP TO PLAY"));
    EXPECT_TRUE(c().engine->isPaused);
}

TEST_F(Windows, PauseSwitchesDoNotSaveButTheMenuKnowsOfThem) {
    runOnCourse();
    driver().back();
    // The number of file writes so far; a switch in the pause changes the setting in memory and
    // must leave this number alone.
    const auto writes = host.files.writes;
    tapPicture(UiTexturesEnum::MUSIC_ON_IMG);
    EXPECT_FALSE(c().mainModel->settings.musicEnabled);
    EXPECT_EQ(host.files.writes, writes);

    tapPicture(UiTexturesEnum::RELOAD_IMG);
    waitFor("GAME RESULTS");
    tapPicture(UiTexturesEnum::PLAY_IMG);
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    // The menu offers the "off" picture, so it has taken over the change made in the pause. This
    // tap turns the music back on.
    tapPicture(UiTexturesEnum::MUSIC_OFF_IMG);
    tapPicture(UiTexturesEnum::SOUND_ON_IMG);
    // A fresh start reads the saved settings: unlike the pause, the menu's switches have to be
    // kept.
    boot();
    EXPECT_TRUE(c().mainModel->settings.musicEnabled);
    EXPECT_FALSE(c().mainModel->settings.soundEnabled);
}

TEST_F(Windows, AMessageThatReplacesAnotherGetsItsFullTime) {
    boot(veteran());
    manager().enterStatusWindow("FIRST");
    advance(1000);
    manager().enterStatusWindow("SECOND");
    // The second message is 1150 ms old here and the first would be 2150. A timer left over from
    // the first would have taken the second away already, since a message lasts less than 1550 ms.
    advance(1150);
    EXPECT_TRUE(shows("SECOND"));
    advance(400);
    EXPECT_FALSE(shows("STATUS"));
    // A run can still be started, so the replaced message leaves nothing behind that blocks the
    // screen.
    startRun();
}

TEST_F(Windows, AStatusMessageIsCutToItsTextAndCentredOnTheBoard) {
    boot(veteran());
    for (const char* text : {"OK", "NO INTERNET CONNECTION", "YOU NEED TO INSTALL TWITTER APP"}) {
        manager().enterStatusWindow(text);
        advance(400);
        const auto& field =
            dynamic_cast<const TextField&>(*shownWithText(driver().stage(), text).at(0));
        // The field is the text's width plus 50: a text 200 wide gets a field of 250.
        EXPECT_NEAR(field.localBounds().width, field.textBounds().width + 50, 0.01) << text;
        const Point middle = field.boundsIn(nullptr).centre();
        const Point board =
            nodesOfType<MainBoard>(only<StatusWindow>()).at(0)->boundsIn(nullptr).centre();
        EXPECT_NEAR(middle.x, board.x, 0.5) << text;
        EXPECT_NEAR(middle.y, board.y, 0.5) << text;
        // Short and long messages get the same font size, so a long one isn't shrunk to fit.
        EXPECT_NEAR(field.fontSize(), 0.95 * c().fonts->getLabelFont().fontSize, 1e-9) << text;
        // Lets this message leave before the next, so that each text is measured in a window
        // opened anew.
        advance(1500);
    }
    // A small board, its title plank hanging 20 below its top edge.
    StatusWindow& status = only<StatusWindow>();
    const MainBoard& plank = *nodesOfType<MainBoard>(status).at(0);
    const Node& title = *nodesOfType<LabelOnPlankComp>(status).at(0);
    EXPECT_EQ(title.scaleX(), 0.9);
    EXPECT_NEAR(title.x(), plank.x() + plank.width() / 2, 1e-6);
    EXPECT_NEAR(title.y(), plank.y() + 20, 1e-6);
}

TEST_F(Windows, QuickCoinChangesEndOnTheLastTotalAndPark) {
    boot(veteran());
    CommonHudComponents& counters = *manager().commonComponents;
    // The arguments are the old total and the change: 100 and 500 count up to 600.
    counters.quickCoinsChange(100, 500);
    advance(200);
    EXPECT_TRUE(shows("100"));
    advance(650);
    // Starts from the total the first change ends on and has to finish at 600 + 500 = 1100.
    // Whatever remains of the first change must not stop the count or bring back its number.
    counters.quickCoinsChange(600, 500);
    waitFor("1100", 800);
    advance(400);
    // After the last count the counter leaves the stage, so overlapping changes don't keep it
    // there.
    EXPECT_FALSE(counters.coinsTotal->isVisibleOnStage());
}

TEST_F(Windows, EachSharedCounterSlidesBetweenItsTwoPlacesAtItsOwnPace) {
    boot(veteran());
    CommonHudComponents& counters = *manager().commonComponents;
    // The label's parent is what slides, carrying the label and its coin together.
    Node& coins = *counters.coinsTotal->parent();
    Node& bar = *counters.experienceBar;
    const double height = c().layouts->stageHeight();
    // One row for each slide. The bar has two, to different heights, each with its own pair of
    // tweens.
    const struct {
        const char* name;
        Tween& in;
        Tween& out;
        Node& counter;
        double shownY;
        Millis time;
        /// How far the slide in has come at half its time.
        double halfway;
    } slides[] = {
        {"coins", counters.coinsIntroLower, counters.coinsOutroLower, coins,
         height - coins.height() - 30, 300, 0.875},
        {"bar, upper", counters.expBarIntroTw, counters.expBarOutroTw, bar,
         0.8 * height - bar.height() / 2, 250, 0.875},
        {"bar, lower", counters.expBarIntroLower, counters.expBarOutroLower, bar,
         height - bar.height() - 70, 300, 0.125},
    };
    for (const auto& slide : slides) {
        SCOPED_TRACE(slide.name);
        // Parked means one counter's height below the bottom of the stage. On a stage 720 high, a
        // coin counter 60 high parks at 780 and shows at 720 - 60 - 30 = 630.
        const double parkedY = height + slide.counter.height();
        ASSERT_NEAR(slide.counter.y(), parkedY, 1e-6);
        EXPECT_FALSE(slide.counter.visible());
        EXPECT_NEAR(slide.counter.x(), c().layouts->stageWidth() / 2, 1e-6);

        slide.in.restart();
        advance(slide.time / 2);
        EXPECT_TRUE(slide.counter.visible());
        // Share of the way covered, 0 when parked and 1 when shown. With the figures above, y =
        // 690 gives 90 / 150 = 0.6.
        const double come = (parkedY - slide.counter.y()) / (parkedY - slide.shownY);
        // At half time a cubic curve that slows down has covered 1 - 0.5³ = 0.875, and one that
        // speeds up 0.5³ = 0.125. The tolerance is far too small to confuse the two.
        EXPECT_NEAR(come, slide.halfway, 0.08);
        // A little past the end, so that the last frame of the slide is surely included.
        advance(slide.time / 2 + 20);
        EXPECT_NEAR(slide.counter.y(), slide.shownY, 1e-6);

        slide.out.restart();
        advance(slide.time / 2);
        // On the way out only two things are asked at half time: that the counter has moved at
        // least a tenth of the way and is still visible.
        EXPECT_LT((parkedY - slide.counter.y()) / (parkedY - slide.shownY), 0.9);
        EXPECT_TRUE(slide.counter.visible());
        advance(slide.time / 2 + 20);
        EXPECT_NEAR(slide.counter.y(), parkedY, 1e-6);
        // Hidden only once parked, so the slide out can be seen to its end.
        EXPECT_FALSE(slide.counter.visible());
    }
}

TEST_F(Windows, AQuickCoinChangeRisesThenCountsWithItsCoinBesideIt) {
    boot(veteran());
    CommonHudComponents& counters = *manager().commonComponents;
    const LabelAloneComp& label = *counters.coinsTotal;
    const Node& icon = *counters.coinsTotalImg;
    // Noted beforehand, since booting may have played the sound too.
    const int clinks = host.audio.timesPlayed("UiCoinAdd");
    counters.quickCoinsChange(100, 50);
    EXPECT_GT(host.audio.timesPlayed("UiCoinAdd"), clinks);
    EXPECT_NEAR(label.scaleX(), 1.2, 1e-9);
    EXPECT_NEAR(icon.height() / label.height(), 0.87, 0.02);
    EXPECT_NEAR(icon.y(), 15, 1e-9);
    // Checks a gap of 5 between number and coin. With a label 100 wide and an icon 40 wide, the
    // label sits at -20 - 5 = -25 and the icon at -25 + 50 + 5 + 20 = 50.
    const auto sideBySide = [&] {
        EXPECT_NEAR(label.x(), -icon.width() / 2 - 5, 1e-6);
        EXPECT_NEAR(icon.x(), label.x() + label.width() / 2 + 5 + icon.width() / 2, 1e-6);
    };
    sideBySide();
    // Just short of the 300 ms the counter takes to rise, the old total must still stand.
    advance(290);
    EXPECT_EQ(label.textfield->text(), "100") << "counts only once risen";
    advance(200);
    // At 490 ms the number is somewhere between both totals, so it counts instead of jumping.
    EXPECT_NE(label.textfield->text(), "100");
    EXPECT_NE(label.textfield->text(), "150");
    advance(250);
    EXPECT_EQ(label.textfield->text(), "150");
    // The placing depends on the label's width, so it's checked again with the final number.
    sideBySide();
}

// Repeats its tests for each screen width in the list at the end, always with a height of 720.
class FittedWindows : public Windows, public testing::WithParamInterface<int> {
protected:
    FittedWindows() : Windows({.screenWidth = GetParam(), .screenHeight = 720}) {}
};

TEST_P(FittedWindows, AreCentredAndTakeNineTenthsOfTheLimitingSide) {
    runOnCourse();
    driver().back();
    advance(500);
    const Rect window = only<PauseWindow>().boundsIn(nullptr);
    // The larger of the two shares is the limiting side's and must be 0.9. On the square screen
    // the window's longer side is therefore 648 of 720; the other side may take less.
    EXPECT_NEAR(std::max(window.width / GetParam(), window.height / 720), 0.9, 0.002);
    EXPECT_NEAR(window.centre().x, GetParam() / 2.0, 1);
    EXPECT_NEAR(window.centre().y, 360, 1);
}

TEST_P(FittedWindows, ThePausesButtonsStandClearOfItsTitle) {
    runOnCourse();
    driver().back();
    advance(500);
    // Takes the bounds of the text's parent, so the whole title counts and not just its letters.
    const Rect title = shownWithText(driver().stage(), "PAUSE").at(0)->parent()->boundsIn(nullptr);
    for (const auto* texture : {UiTexturesEnum::MUSIC_ON_IMG, UiTexturesEnum::SOUND_ON_IMG,
                                UiTexturesEnum::RELOAD_IMG, UiTexturesEnum::RESUME_IMG}) {
        EXPECT_FALSE(pictures(texture).at(0)->boundsIn(nullptr).intersects(title)) << texture;
    }
}

TEST_P(FittedWindows, TheJabBoardAndEachWindowOpenedOverItStandAloneInTheMiddle) {
    boot(veteran(12, 100));
    tapText("TAP TO PLAY");
    advance(500);
    // An assertion inside this lambda leaves only the lambda, and the test goes on to its next
    // step.
    const auto boardIsCentred = [&](std::string_view title) {
        const std::vector<Node*> boards = pictures(UiTexturesEnum::MAIN_BOARD_IMG);
        // Exactly one board in sight proves that the window below was put away, not merely
        // covered.
        ASSERT_EQ(boards.size(), 1U) << title << ": no other board shows";
        // What sticks out beside a board, its flowers, the balance and the corner button, moves it
        // a little off the middle of the fitted window.
        const double slack = 0.03 * GetParam();
        const Point middle = boards.at(0)->boundsIn(nullptr).centre();
        EXPECT_NEAR(middle.x, GetParam() / 2.0, slack) << title;
        EXPECT_NEAR(middle.y, 360, slack) << title;
        EXPECT_TRUE(shows(title));
        EXPECT_EQ(pictures(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE).size(), 1U) << title;
    };
    boardIsCentred("CHOOSE INVENTORY");

    tapPicture(UiTexturesEnum::PLUS_ICON_IMG_GREEN);
    advance(500);
    boardIsCentred("STORE");
    EXPECT_FALSE(shows("CHOOSE INVENTORY"));
    EXPECT_FALSE(shows("START"));
    // Closing the store has to bring the jabs' window back, centred as before; the description
    // below is checked in the same way.
    tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    advance(500);
    boardIsCentred("CHOOSE INVENTORY");

    tapPicture(UiTexturesEnum::POWER_UP_INFO);
    advance(500);
    boardIsCentred("TORNADO");
    EXPECT_FALSE(shows("CHOOSE INVENTORY"));
    tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    advance(500);
    boardIsCentred("CHOOSE INVENTORY");
}

// At a height of 720, one width makes a square screen and the other a wide one, so the fit is
// tried under quite different proportions.
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, FittedWindows, testing::Values(720, 1680));

} // namespace
} // namespace qv
