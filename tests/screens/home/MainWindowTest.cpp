/*
 * Drives the home screen through a simulated game: a test boots a save, taps pictures or texts,
 * moves a simulated clock on, and then reads the display tree, the sound history or the recorded
 * service calls. The parameterised fixtures repeat their tests at several screen widths. Nodes
 * from different branches are compared through boundsIn(nullptr) or matrixTo(nullptr), which put
 * them in one common space. Movements are sampled in small steps, because one look could miss the
 * moment when two things come closest. Nodes are fetched after the boot they belong to, and the
 * pixel comparisons need the fixture that has drawing switched on.
 */
#include "screens/home/MainWindow.h"
#include "app/assets/Assets.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "platform/text/TextField.h"
#include "progress/MainModel.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "screens/home/ChickenHouseMenu.h"
#include "screens/home/SwingingLogo.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "support/RecordingServices.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/AddCoinsWidget.h"
#include "view/WorldView.h"
#include "view/characters/NpcSubLayer.h"
#include "view/characters/NpcView.h"
#include "view/layers/GroundLayer.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

using Home = GameTest;

TEST_F(Home, TheHintLeadsIntoTheMenuOnceAndGoesOnOnlyIfFollowedSoon) {
    // Both passes boot the same save and differ in the wait before the tap. After 1000 ms the menu
    // opens with an arrow of its own, after 16,000 ms it opens without one. The limit lies
    // somewhere between, and the test does not pin it down.
    for (const Millis dawdling : {1000, 16'000}) {
        boot(veteran(2));
        EXPECT_TRUE(showsPicture(UiTexturesEnum::ARROW));
        advance(dawdling);
        // While the hint is up, a plain tap opens the menu. The same call starts a run at the end
        // of this test, once the hint has been used.
        tap();
        // The menu slides in for about 500 ms, so 600 ms lets it come to rest before its texts are
        // looked for.
        advance(600);
        ASSERT_TRUE(shows("DRESSROOM"));
        EXPECT_EQ(showsPicture(UiTexturesEnum::ARROW), dawdling == 1000);

        // With the menu open, the same tap closes it, and the label coming back shows that no run
        // was started by it.
        tap();
        advance(400);
        EXPECT_FALSE(shows("DRESSROOM"));
        EXPECT_TRUE(shows("TAP TO PLAY"));
    }
    // That the hint was given outlives the restart, so the arrow is gone and the next tap goes
    // straight into a run.
    restart();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ARROW));
    tap();
    EXPECT_FALSE(c().engine->isPaused);
    // A total of 1 also shows that the taps which opened and closed the menu were not counted as
    // runs.
    EXPECT_EQ(player().statistics.getIntValue(PlayerStatsTypes::RUNS_TOTAL), 1);
}

// The parameter is the screen width. The height stays at 720, so a larger width means a wider
// shape rather than a larger screen.
class MenuHint : public GameTest, public testing::WithParamInterface<int> {
protected:
    MenuHint() : GameTest({.screenWidth = GetParam(), .screenHeight = 720}) {}
};

TEST_P(MenuHint, TheArrowSwingsOnTheScreenClearOfTheEntryBelowAndAsLargeAsAHint) {
    boot(veteran(2));
    // Measured before the tap, because afterwards the same texture finds the menu's arrow instead
    // of the one at the hen house.
    const double houseArrow = pictures(UiTexturesEnum::ARROW).at(0)->boundsIn(nullptr).width;
    tap();
    advance(600);
    ASSERT_TRUE(showsPicture(UiTexturesEnum::ARROW));
    // The parent of the text is measured, so that the arrow must clear the whole entry and not
    // just its word.
    const Rect below =
        shownWithText(driver().stage(), "DRESSROOM").at(0)->parent()->boundsIn(nullptr);
    // Fifty looks, 40 ms apart. One bob lasts about 1300 ms, so both of its turning points are
    // passed.
    for (Millis swung = 0; swung < 2000; swung += 40) {
        SCOPED_TRACE(testing::Message() << "after " << swung << " ms");
        const Rect arrow = pictures(UiTexturesEnum::ARROW).at(0)->boundsIn(nullptr);
        ASSERT_LE(arrow.right(), GetParam());
        ASSERT_GE(arrow.top(), 0);
        ASSERT_LE(arrow.bottom(), below.top());
        // A quarter of the main window's arrow, as it was, read as a mouse pointer.
        ASSERT_GT(arrow.width, houseArrow / 2);
        advance(40);
    }
}

// Drawing is switched on here because these tests compare screenshots. MenuHint gets by with
// bounds and leaves it off.
class MenuHintDrawn : public GameTest, public testing::WithParamInterface<int> {
protected:
    MenuHintDrawn() : GameTest({.screenWidth = GetParam(), .screenHeight = 720, .drawing = true}) {}

    /// The pixels from `left` to `right` and `top` to `bottom` that look otherwise with the arrow
    /// drawn than without it.
    int pixelsTheArrowChanges(int left, int right, int top, int bottom) {
        // The parent is hidden rather than the picture, so that whatever else hangs under it
        // disappears as well.
        Node& arrow = *pictures(UiTexturesEnum::ARROW).at(0)->parent();
        // The clock is not moved between the two screenshots, so the arrow is the one thing that
        // can differ between them.
        const Bitmap with = driver().screenshot();
        arrow.setVisible(false);
        const Bitmap without = driver().screenshot();
        arrow.setVisible(true);
        int changed = 0;
        // The right and bottom edges are not counted, and the rectangle has to lie inside the
        // screenshot.
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Pixel a = with.at(x, y);
                const Pixel b = without.at(x, y);
                // A pixel counts once if its strongest channel moves by more than 24. From (200,
                // 100, 50) to (210, 130, 50) the differences are 10, 30 and 0, so it counts; a
                // largest difference of exactly 24 would not.
                changed +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
            }
        }
        return changed;
    }
};

TEST_P(MenuHintDrawn, TheArrowLeavesTheLastLetterOfUpgradesAsItIsDrawnWithoutIt) {
    constexpr int SHADOW_PIXELS = 4;
    // A side of the head laid along the letter changes more than a hundred.
    constexpr int TIP_PIXELS = 50;
    boot(veteran(2));
    tap();
    advance(600);
    // Casting to a reference throws if the node found is not a TextField, so a wrong node cannot
    // slip through as null.
    const auto& word =
        dynamic_cast<const TextField&>(*shownWithText(driver().stage(), "UPGRADES").at(0));
    const Rect ink = word.textBounds();
    // textBounds is in the field's own coordinates. The matrix carries it to the screen, where the
    // screenshot's pixels are counted.
    const Rect letters = word.matrixTo(nullptr).apply(ink);
    // The last letter, about as wide as it is high, and its shadow a little right of it and below.
    const int left = static_cast<int>(letters.right() - letters.height);
    // With letters ending at 700 and 40 high, the box runs from 660 to 704, which is the last
    // letter and its shadow.
    const int right = static_cast<int>(letters.right() + SHADOW_PIXELS);
    const int top = static_cast<int>(letters.top());
    const int bottom = static_cast<int>(letters.bottom() + SHADOW_PIXELS);
    // Fourteen samples cover slightly more than one bob. The clock moves before each look, so the
    // first sample is at 100 ms.
    for (Millis swung = 0; swung < 1400; swung += 100) {
        advance(100);
        const int covered = pixelsTheArrowChanges(left, right, top, bottom);
        // The tip is set a third of the entry's width right of its middle, which falls on the
        // lower corner of the letter's shadow; no more than the point itself may touch it.
        ASSERT_LE(covered, TIP_PIXELS) << "after " << swung << " ms";
    }
}

// Stricter than the test before it: the box spans the whole word, the steps are shorter, and not
// one changed pixel is allowed.
TEST_P(MenuHintDrawn, TheArrowPointsAtTheWordWithoutTouchingItThroughItsWholeBob) {
    constexpr int SHADOW_PIXELS = 4;
    boot(veteran(2));
    tap();
    advance(600);
    const auto& word =
        dynamic_cast<const TextField&>(*shownWithText(driver().stage(), "UPGRADES").at(0));
    const Rect letters = word.matrixTo(nullptr).apply(word.textBounds());
    const int left = static_cast<int>(letters.left());
    // The left and top are cut down and the right and bottom rounded up, so that partly covered
    // pixels at the edges belong to the box. Letters ending at 700.2 give 705 here.
    const int right = static_cast<int>(std::ceil(letters.right() + SHADOW_PIXELS));
    const int top = static_cast<int>(letters.top());
    const int bottom = static_cast<int>(std::ceil(letters.bottom() + SHADOW_PIXELS));
    // Two whole bobs.
    for (Millis swung = 0; swung < 2600; swung += 40) {
        advance(40);
        const int covered = pixelsTheArrowChanges(left, right, top, bottom);
        ASSERT_EQ(covered, 0) << "after " << swung << " ms";
    }
}

// At a height of 720 these widths are the shapes 4:3, 16:9 and 7:3.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuHint, testing::Values(960, 1280, 1680));
INSTANTIATE_TEST_SUITE_P(Shapes, MenuHintDrawn, testing::Values(960, 1280, 1680));

class HomeShapes : public GameTest, public testing::WithParamInterface<int> {
protected:
    HomeShapes() : GameTest({.screenWidth = GetParam(), .screenHeight = 720}) {}

    /// The plank and its plus, on the screen.
    Rect balanceBounds(AddCoinsWidget& balance) {
        // Looking the plank up by its texture leaves out the widget's other parts. The plus is
        // joined in, so right() gives whichever of the two reaches further.
        return shownWithTexture(balance,
                                c().assets->getScaledTexture(UiTexturesEnum::HEADER_BOARD_IMG))
            .at(0)
            ->boundsIn(nullptr)
            .united(balance.plusIcon->boundsIn(nullptr));
    }
};

TEST_P(HomeShapes, TheLabelStaysClearOfTheWomanWhileTheViewClosesInOnHer) {
    boot(veteran(5));
    const Node& woman = *ec().worldView->ground->npcSubLayer->primaryNpcView;
    // The view closes in for about twenty seconds.
    for (Millis waited = 0; waited <= 24'000; waited += 200) {
        // The label is looked up again in each step, and at(0) throws if it is no longer shown, so
        // the test cannot pass on a missing label.
        const Rect label = shownWithText(driver().stage(), "TAP TO PLAY").at(0)->boundsIn(nullptr);
        const Rect drawn = woman.boundsIn(nullptr);
        ASSERT_FALSE(label.intersects(drawn))
            << "after " << waited << " ms the label reaches " << label.left()
            << ", and she ends at " << drawn.right();
        advance(200);
    }
}

TEST_P(HomeShapes, TheFullestPurseEndsShortOfTheSignsRopeAndASmallOneKeepsItsSize) {
    // The largest int has ten digits and makes the balance as wide as it can get, while 300 is
    // short enough to be shown at the usual scale.
    for (const int coins : {std::numeric_limits<int>::max(), 300}) {
        boot(veteran(5, coins));
        AddCoinsWidget& balance = *nodesOfType<AddCoinsWidget>(driver().stage()).at(0);
        // Measured once before the loop, which then follows the rope as the sign swings towards
        // the plank.
        const Rect plank = balanceBounds(balance);
        const SwingingLogo& logo = *nodesOfType<SwingingLogo>(driver().stage()).at(0);
        if (coins == 300) {
            // The scale is pinned for the small purse alone. The ten-digit one may be shrunk, as
            // long as it ends short of the rope.
            EXPECT_DOUBLE_EQ(balance.scaleX(), AddCoinsWidget::SCALE);
        }
        // The sign swings once in 3200 ms.
        for (Millis swung = 0; swung < 3400; swung += 40) {
            const std::optional<Rect> rope =
                logo.slotBoundsUnder("ropeLeft", logo.matrixTo(nullptr));
            // The bounds are optional, so they are checked before the next line reads them.
            ASSERT_TRUE(rope);
            ASSERT_LT(plank.right(), rope->left()) << coins << " coins, after " << swung << " ms";
            advance(40);
        }
    }
}

TEST_P(HomeShapes, TheOpenMenuLeavesTheSignClearOfTheBalanceAndOfItselfAndHidesTheLabel) {
    // Four, six and ten digits, so that the sign has to find its place beside a short, a long and
    // the longest balance.
    for (const int coins : {1250, 128'400, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(testing::Message() << coins << " coins");
        boot(veteran(5, coins));
        tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
        advance(700);
        EXPECT_FALSE(shows("TAP TO PLAY"));

        AddCoinsWidget& balance = *nodesOfType<AddCoinsWidget>(driver().stage()).at(0);
        const Rect plank = balanceBounds(balance);
        ChickenHouseMenu& menu = *nodesOfType<ChickenHouseMenu>(driver().stage()).at(0);
        // The edge comes from the board's picture and not from the menu's own bounds, since the
        // board is what the sign would be seen to touch.
        const double menuEdge =
            shownWithTexture(menu, c().assets->getScaledTexture(UiTexturesEnum::MAIN_BOARD_IMG))
                .at(0)
                ->boundsIn(nullptr)
                .left();
        const SwingingLogo& logo = *nodesOfType<SwingingLogo>(driver().stage()).at(0);
        for (Millis swung = 0; swung < 3400; swung += 40) {
            SCOPED_TRACE(testing::Message() << "after " << swung << " ms");
            // Taken anew in each step, so that the slots are measured where the sign is at that
            // moment.
            const Matrix toStage = logo.matrixTo(nullptr);
            ASSERT_LT(plank.right(), logo.slotBoundsUnder("ropeLeft", toStage)->left());
            // The board and its comb hang beside the balance or below it.
            for (const char* part : {"board", "comb"}) {
                const Rect drawn = *logo.slotBoundsUnder(part, toStage);
                ASSERT_TRUE(drawn.left() > plank.right() || drawn.top() > plank.bottom()) << part;
            }
            ASSERT_LT(logo.boundsIn(nullptr).right(), menuEdge);
            advance(40);
        }

        // This tap closes the menu. The sign must then be back at scale 1, so whatever the open
        // menu did to its size is undone.
        tap();
        advance(800);
        EXPECT_TRUE(shows("TAP TO PLAY"));
        EXPECT_DOUBLE_EQ(logo.scaleX(), 1);
    }
}

TEST_P(HomeShapes, TheCornersKeepTheirMarginsAndTheSignHangsFromAboveTheTop) {
    boot(veteran(5));
    MainWindow& window = *nodesOfType<MainWindow>(driver().stage()).at(0);
    const double width = c().layouts->stageWidth();
    const double height = c().layouts->stageHeight();
    // A margin is a share of the stage's width across and of its height up and down.
    const double share = c().defaults().mainHudElementsMarginRatio;
    // With a share of 0.05 and a stage of 1280 by 720, the margin would be 64 across and 36 up and
    // down.
    const Point margin{share * width, share * height};
    const auto natural = [&](std::string_view texture) {
        return c().assets->getScaledImage(texture)->localBounds();
    };
    // Measured in the window's coordinates, so that the results can be compared directly with the
    // stage's width and height.
    const auto placed = [&](std::string_view texture) {
        return pictures(texture).at(0)->boundsIn(&window);
    };
    SCOPED_TRACE(testing::Message() << "a stage " << width << " wide");

    // The maker's logo, at 0.7 of its size, a third of a margin in from the bottom-left corner.
    const Rect maker = placed(UiTexturesEnum::COMPANY_LOGO);
    EXPECT_NEAR(maker.width, 0.7 * natural(UiTexturesEnum::COMPANY_LOGO).width, 0.5);
    EXPECT_NEAR(maker.left(), 0.3 * margin.x, 0.5);
    EXPECT_NEAR(maker.bottom(), height - 0.3 * margin.y, 0.5);

    // The hen house keeps the upright margin from both the right and the bottom edges; it
    // breathes about its centre.
    const Rect house = placed(UiTexturesEnum::CHICKEN_HOUSE);
    const Rect houseSize = natural(UiTexturesEnum::CHICKEN_HOUSE);
    EXPECT_NEAR(house.centre().x, width - margin.y - houseSize.width / 2, 0.5);
    EXPECT_NEAR(house.centre().y, height - margin.y - houseSize.height / 2, 0.5);

    // The game service's button stands 10 in from the top-right corner.
    const Rect service = placed(UiTexturesEnum::GOOGLE);
    EXPECT_NEAR(service.width, natural(UiTexturesEnum::GOOGLE).width, 0.5);
    EXPECT_NEAR(service.right(), width - 10, 0.5);
    // Half the width is used for half the height, so the button is taken to be square.
    EXPECT_NEAR(service.centre().y, 10 + service.width / 2, 0.5);

    const SwingingLogo& logo = *nodesOfType<SwingingLogo>(window).at(0);
    EXPECT_NEAR(logo.x(), width / 2, 1e-9);
    // A negative y lies above the top edge. An upright margin of 36 would put the sign's origin at
    // -136.8.
    EXPECT_NEAR(logo.y(), -3.8 * margin.y, 1e-9);

    // The label bobs by up to 24 either way around where it was shown, 0.87 of the way down.
    const Node& label = *shownWithText(window, "TAP TO PLAY").at(0)->parent();
    EXPECT_DOUBLE_EQ(label.scaleX(), 1.3);
    double highest = label.y();
    double lowest = label.y();
    for (Millis bobbed = 0; bobbed < 1300; bobbed += 16) {
        advance(16);
        highest = std::min(highest, label.y());
        lowest = std::max(lowest, label.y());
    }
    // Twice 24 makes 48. Looks 16 ms apart can miss the exact turning points, hence the tolerance
    // of 4.
    EXPECT_NEAR(lowest - highest, 48, 4);
    EXPECT_GT(highest, 0.87 * height - 50);
    EXPECT_LT(lowest, 0.87 * height + 50);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeShapes, testing::Values(960, 1280, 1680));

TEST_F(Home, TheGameServiceIsPointedOutOnceAndDoesNotStandInTheWay) {
    boot(veteran(4));
    EXPECT_TRUE(showsPicture(UiTexturesEnum::ARROW));
    // Unlike the hen house hint at level 2, this arrow does not catch the tap, and the run starts
    // at once.
    tap();
    EXPECT_FALSE(c().engine->isPaused);
    restart();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ARROW));
    tapPicture(UiTexturesEnum::GOOGLE);
    // One tap is enough to take the button away, whether or not a sign-in follows.
    EXPECT_FALSE(showsPicture(UiTexturesEnum::GOOGLE));
}

TEST_F(Home, TheMakersLogoOpensItsSiteAndTheServiceButtonSignsInUntilItHasSucceeded) {
    RecordingPlayGames service;
    host.device.manufacturerName = "Android";
    // Put in place before the boot, so that the game starts with the recorder as its service.
    host.services.playGames = &service;
    boot(veteran());
    // Throws away the calls made during the boot, so that the next batch holds what the taps
    // caused.
    service.takeCalls();

    tapPicture(UiTexturesEnum::COMPANY_LOGO);
    EXPECT_THAT(host.device.openedUrls, testing::ElementsAre(c().defaults().vandrelgamesUrl));

    tapPicture(UiTexturesEnum::GOOGLE);
    EXPECT_THAT(service.takeCalls(), testing::Contains("signIn"));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::GOOGLE));
    // The recorder does not answer by itself, so the success is sent by hand. After that neither
    // the button nor its arrow returns, even after a restart.
    service.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
    restart();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::GOOGLE));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ARROW));
}

TEST_F(Home, NoTapStartsARunWhileAMenuChoiceIsPending) {
    boot(veteran());
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    tapText("CREDITS");
    // The chosen entry waits about 300 ms for the menu to slide away. Taps beside the menu in that
    // gap must not be taken for a tap to play.
    for (int i = 0; i < 30; ++i) {
        driver().tap(Point{200, 400});
    }
    EXPECT_TRUE(c().engine->isPaused);
    // The pending choice must survive the taps and still open its window. The run started at the
    // end shows that the block is lifted again.
    waitFor("DEVELOPMENT", 500);
    tapPicture(UiTexturesEnum::EXIT_IMG);
    startRun();
}

TEST_F(Home, AFingerThatWasDownBeforeTheMenuOpenedStartsNoRun) {
    boot(veteran());
    // Press and release name the same finger, 1. It goes down while a tap could still start a run
    // and comes up after the menu has opened.
    driver().press(playSpot(), 1);
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    waitFor("DRESSROOM", 1000);
    driver().release(playSpot(), 1);
    EXPECT_TRUE(c().engine->isPaused);
}

TEST_F(Home, TheHenHouseCallsUntilItIsOpenedAndTheMenuKeepsTheUnansweredMark) {
    boot(veteran());
    const auto marks = [&] { return pictures(UiTexturesEnum::CHICKEN_HOUSE_INDICATOR_IMG).size(); };
    // The sound may already have been played during the boot, so those plays are subtracted from
    // later counts.
    const auto warmUps = host.audio.timesPlayed("UiChickenHouseAlert");
    const auto alerts = [&] { return host.audio.timesPlayed("UiChickenHouseAlert") - warmUps; };
    ec().hudMediator->wndToWnd.refreshUpgradesIndicator();
    ec().hudMediator->wndToWnd.refreshMissionsIndicator();
    // Two indicators were raised, yet the hen house carries a single mark for both. In the open
    // menu each entry has its own, which makes two.
    EXPECT_EQ(marks(), 1);
    // One call has come by 13 s and the second by 14 s, so it falls in the second between the two
    // looks.
    advance(13'000);
    EXPECT_EQ(alerts(), 1);
    advance(1000);
    EXPECT_EQ(alerts(), 2);

    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    advance(10'000);
    EXPECT_EQ(alerts(), 2);
    EXPECT_EQ(marks(), 2);
    tapText("MISSIONS");
    // Opening the missions answers their mark, and the one left belongs to the upgrades.
    EXPECT_EQ(marks(), 1);
}

TEST_F(Home, TheHenHouseWobbleDiesAwayOverItsTimeThenRests) {
    boot(veteran());
    const Node& button = *pictures(UiTexturesEnum::CHICKEN_HOUSE).at(0)->parent();
    const Millis duration = c().defaults().chickenHouseBtnAnimationDuration;
    const auto alertTimes = [&] {
        std::vector<Millis> times;
        for (const auto& playing : host.audio.history()) {
            // Plays at a volume of 0.1 or less are left out, so that just the louder ones count as
            // the start of a wobble.
            if (playing.name == "UiChickenHouseAlert" && playing.options.volume > 0.1) {
                times.push_back(static_cast<Millis>(playing.startedAt));
            }
        }
        return times;
    };
    const std::size_t before = alertTimes().size();
    ec().hudMediator->wndToWnd.refreshUpgradesIndicator();
    ASSERT_TRUE(advanceUntil([&] { return alertTimes().size() > before; }, 6000));
    const Millis start = alertTimes().back();
    double largest = 0;
    while (host.clock.millis() < start + duration + 100) {
        // One frame at a time, so that the expected angle is worked out for the same clock reading
        // the frame used.
        driver().advanceFrames();
        const Millis now = host.clock.millis();
        const Millis elapsed = now - start;
        // The swing starts at 0.3 and shrinks evenly to nothing: halfway through, the factor is
        // 0.15. The sine runs on the clock itself and not on the time since the start, so its
        // phase at the first frame depends on when the wobble began.
        const double expected =
            elapsed < duration
                ? 0.3 * (1 - static_cast<double>(elapsed) / duration) * std::sin(0.05 * now)
                : 0;
        EXPECT_NEAR(button.rotation(), expected, 1e-9) << elapsed;
        largest = std::max(largest, std::abs(button.rotation()));
    }
    EXPECT_GT(largest, 0.25);
    ASSERT_TRUE(advanceUntil([&] { return alertTimes().size() > before + 1; }, 9000));
    // The next wobble starts 8000 ms after the last one has ended, give or take one frame.
    EXPECT_NEAR(alertTimes().back() - start, duration + 8000, 17);
}

TEST_F(Home, TheLogoSwingsAtFiveEighthsPaceAndATouchSpeedsItUpForAWhile) {
    boot(veteran());
    SwingingLogo& logo = *nodesOfType<SwingingLogo>(driver().stage()).at(0);
    // A reference to the running entry, so that reading elapsed later gives the current value.
    const Skeleton::TrackEntry& swing = *logo.current(1);
    EXPECT_EQ(swing.name(), "animation");
    EXPECT_TRUE(swing.loop);
    /// The swing's pace over the next frame, as a share of real time.
    const auto pace = [&] {
        const double played = swing.elapsed;
        const Millis before = host.clock.millis();
        // If a frame of 16 ms plays 0.01 s of the animation, the pace is 10 / 16 = 0.625.
        driver().advanceFrames();
        return (swing.elapsed - played) * 1000 / static_cast<double>(host.clock.millis() - before);
    };
    advance(1000);
    EXPECT_NEAR(pace(), 0.625, 1e-6);

    const Rect sign = logo.boundsIn(nullptr);
    // Three quarters of the way down the bounds, to touch the hanging sign rather than its ropes.
    driver().press({sign.centre().x, sign.bottom() - sign.height / 4});
    EXPECT_NEAR(pace(), 0.625 * 1.75, 0.01);
    driver().release({sign.centre().x, sign.bottom() - sign.height / 4});
    advance(500);
    // The touch adds 0.469 to the pace. Thirty frames leave 0.985 to the power of 30, about 0.64
    // of that, so the pace should be near 0.92.
    const double calming = pace();
    // The speed-up wears off by 1.5 % a frame: about two thirds of it is left after half a second.
    EXPECT_GT(calming, 0.88);
    EXPECT_LT(calming, 0.95);
    advance(10'000);
    EXPECT_NEAR(pace(), 0.625, 0.005);
}

TEST_F(Home, MenuEntriesButTheDressroomWaitForTheMenuToSlideAway) {
    for (const auto& [entry, opensAfter] : {std::pair{"UPGRADES", 300},
                                            {"DRESSROOM", 0},
                                            {"MISSIONS", 300},
                                            {"STORE", 300},
                                            {"CREDITS", 300}}) {
        boot(veteran());
        tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
        // Remembered before the tap, so that the search below skips the sounds that came earlier.
        const std::size_t before = host.audio.history().size();
        tapText(entry);
        const auto tapped = static_cast<double>(host.clock.millis());
        advance(1000);
        const auto& played = host.audio.history();
        // The popup's opening sound carries the time it started at, which serves as the moment the
        // window opened.
        const auto intro =
            std::find_if(played.begin() + static_cast<std::ptrdiff_t>(before), played.end(),
                         [](const auto& sound) { return sound.name == "UiPopupIntro"; });
        ASSERT_NE(intro, played.end()) << entry;
        const double opened = intro->startedAt;
        EXPECT_NEAR(opened - tapped, opensAfter, 20) << entry;
    }
}

TEST_F(Home, TheHubMenuSlidesInForHalfASecond) {
    boot(veteran());
    const Node& menu = *nodesOfType<ChickenHouseMenu>(driver().stage()).at(0);
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    const Millis tapped = host.clock.millis();
    Millis arrived = 0;
    double x = menu.x();
    while (host.clock.millis() - tapped < 1500) {
        driver().advanceFrames();
        if (menu.x() != x) {
            // Overwritten whenever the menu has moved, so it ends up as the time of the last
            // movement. Watching for 1500 ms would also catch a movement that comes late.
            arrived = host.clock.millis() - tapped;
        }
        x = menu.x();
    }
    EXPECT_NEAR(static_cast<double>(arrived), 500, 20);
}

TEST_F(Home, AStatusMessageStaysAsLongAsTheContentSays) {
    // Patched before the boot, so that the game starts with the changed duration.
    patchContent(host, "defaultValues.json", R"({"statusWindowDuration": 1500})");
    boot(veteran());
    c().windowsManager->enterStatusWindow("HELLO");
    // It slides in for 350 ms, stays, and slides out for 200 ms.
    advance(350 + 1500 - 50);
    EXPECT_TRUE(shows("HELLO"));
    EXPECT_TRUE(shows("STATUS"));
    // The message starts to leave at 1850 ms and is gone at 2050. The looks fall at 1800 and 2100
    // ms, 50 ms outside on either side.
    advance(50 + 200 + 50);
    EXPECT_FALSE(shows("HELLO"));
}

} // namespace
} // namespace qv
