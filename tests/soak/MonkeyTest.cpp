/*
 * Lets the `Monkey` play seeded games, one act before each frame, and checks what it leaves behind
 * or reaches. One test watches the stage size through long play, one follows by hand the nodes
 * that `waysOn` offers, and one sets the monkey in earnest over piles of open windows. Each monkey
 * has its restarts turned off, as the tests count on the game they booted.
 */
#include "soak/Monkey.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "platform/display/Stage.h"
#include "run/GameState.h"
#include "screens/WindowsManager.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "support/GameRig.h"
#include "ui/UiTexturesEnum.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv {
namespace {

constexpr int FRAMES_A_MINUTE = 60 * 60;
/// Longer than any window's slide.
constexpr Millis SLIDE = 500;

TEST(Monkey, LeavesTheStageAtTheSizeThatTheDeviceGaveIt) {
    GameRig game({.seed = 3, .screenWidth = 1024, .screenHeight = 768});
    game.boot(GameRig::veteran(9, 25'000));
    // An error in the game would otherwise be thrown out of `advanceFrames` and end a test that is
    // only about the size.
    game.driver().tolerateErrors = true;
    Report report;
    Monkey monkey(game, report, 3, [] {});
    monkey.restarts = false;
    // The reference points into the present driver, which a new launch would replace.
    const Stage& stage = game.driver().stage();
    // Ten minutes at 60 frames a second make 36,000 rounds, each checked on its own so that a size
    // that is wrong for one frame is caught too.
    for (int frame = 0; frame < 10 * FRAMES_A_MINUTE; ++frame) {
        monkey.act();
        game.driver().advanceFrames();
        ASSERT_EQ(stage.stageWidth(), 1024) << "frame " << frame;
        ASSERT_EQ(stage.stageHeight(), 768) << "frame " << frame;
    }
}

TEST(Monkey, FindsTheWayOnWhenTheJabLessonHoldsStartBackAfterAVisitLeftEarly) {
    GameRig game;
    // The null undoes the two jab hints that `veteran` writes as seen.
    game.boot(GameRig::veteran(24, 0, R"({"player": {"windowHints": null}})"));
    const auto openJabs = [&game] {
        game.tapText("TAP TO PLAY");
        game.advance(SLIDE);
    };
    openJabs();
    game.tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    game.advance(SLIDE);
    openJabs();
    ASSERT_FALSE(game.shows("START"));

    // With no coins, any jab but the free tornado opens the store.
    std::vector<Node*> ways = waysOn(game);
    ASSERT_THAT(ways, testing::SizeIs(1));
    game.driver().tap(*ways.back());
    game.advance(SLIDE);
    EXPECT_TRUE(game.shows("START"));
    EXPECT_FALSE(game.shows("STORE"));

    // Asked for again, since the tap has changed the screen and the earlier nodes may be gone.
    ways = waysOn(game);
    ASSERT_FALSE(ways.empty());
    game.driver().tap(*ways.back());
    game.advance(SLIDE);
    EXPECT_FALSE(game.c().engine->isPaused);
}

// A player who wants to play closes what covers the way on, window after window, also with a
// message on top that goes away by itself, and offline with no coins, where the store leads
// nowhere.
TEST(Monkey, InEarnestClosesTheWindowsOverTheWayOn) {
    struct Pile {
        const char* name;
        std::function<void(WindowsManager&)> open;
    };
    const Pile piles[] = {
        {"the store", [](WindowsManager& windows) { windows.enterStore(); }},
        {"a message over the store over the hats",
         [](WindowsManager& windows) {
             windows.enterCustomize();
             windows.enterCustomizeHats();
             windows.enterStore();
             windows.enterStatusWindow("YOU NEED TO BE ONLINE");
         }},
        {"the store over the upgrades",
         [](WindowsManager& windows) {
             windows.enterUpgrade();
             windows.enterStore();
         }},
        {"the profile", [](WindowsManager& windows) { windows.enterMyProfile(); }},
        {"the missions", [](WindowsManager& windows) { windows.enterActiveMissions(); }},
        {"the credits", [](WindowsManager& windows) { windows.enterCredits(); }},
    };
    // At 60 frames a second this is 1200 frames, or 20 seconds.
    constexpr int FRAMES_TO_GET_ON = 20 * 60;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        for (const Pile& pile : piles) {
            GameRig game({.seed = seed});
            game.boot(GameRig::veteran(24, 0));
            pile.open(*game.c().windowsManager);
            Report report;
            Monkey monkey(game, report, seed, [] {});
            monkey.restarts = false;
            monkey.earnest = true;
            const auto inRun = [&game] {
                // An unpaused engine is not enough: the run counts once some distance has been
                // covered.
                return !game.c().engine->isPaused && game.ec().gameState->stats.distance > 0;
            };
            for (int frame = 0; frame < FRAMES_TO_GET_ON && !inRun(); ++frame) {
                monkey.act();
                game.driver().advanceFrames();
            }
            // Tested again after the loop, so a run that starts in the very last frame still
            // counts.
            EXPECT_TRUE(inRun()) << "from " << pile.name << ", seed " << seed << ":\n"
                                 << monkey.diary();
        }
    }
}

} // namespace
} // namespace qv
