#include "soak/Monkey.h"
#include "platform/display/Stage.h"
#include "soak/Report.h"
#include "support/GameRig.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

constexpr int FRAMES_A_MINUTE = 60 * 60;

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

} // namespace
} // namespace qv
