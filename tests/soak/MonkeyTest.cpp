#include "soak/Monkey.h"
#include "engine/Engine.h"
#include "platform/display/Stage.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "support/GameRig.h"
#include "ui/UiTexturesEnum.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

constexpr int FRAMES_A_MINUTE = 60 * 60;
/// Longer than any window's slide.
constexpr Millis SLIDE = 500;

TEST(Monkey, LeavesTheStageAtTheSizeThatTheDeviceGaveIt) {
    GameRig game({.seed = 3, .screenWidth = 1024, .screenHeight = 768});
    game.boot(GameRig::veteran(9, 25'000));
    game.driver().tolerateErrors = true;
    Report report;
    Monkey monkey(game, report, 3, [] {});
    monkey.restarts = false;
    const Stage& stage = game.driver().stage();
    for (int frame = 0; frame < 10 * FRAMES_A_MINUTE; ++frame) {
        monkey.act();
        game.driver().advanceFrames();
        ASSERT_EQ(stage.stageWidth(), 1024) << "frame " << frame;
        ASSERT_EQ(stage.stageHeight(), 768) << "frame " << frame;
    }
}

TEST(Monkey, FindsTheWayOnWhenTheJabLessonHoldsStartBackAfterAVisitLeftEarly) {
    GameRig game;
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

    ways = waysOn(game);
    ASSERT_FALSE(ways.empty());
    game.driver().tap(*ways.back());
    game.advance(SLIDE);
    EXPECT_FALSE(game.c().engine->isPaused);
}

} // namespace
} // namespace qv
