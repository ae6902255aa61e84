#include "soak/Career.h"
#include "screens/WindowsManager.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "ui/UiTexturesEnum.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

// The long game's heap is first weighed after this, so the page that is built at its first showing
// must have been shown, and the game must be back where a player starts.
TEST(Career, LooksAtTheProfileAndComesBackToTheMainWindow) {
    Report report;
    Career career({.seed = 5, .level = 30, .coins = 200'000, .restarts = false}, report);
    career.lookAtProfile();
    EXPECT_EQ(report.windows["MyProfileWindow"], 1);
    EXPECT_EQ(report.windows["MainWindow"], 1) << "only the first showing of the main window";
    career.play(1000);
    EXPECT_EQ(report.counts["launches"], 1) << "the page is built in the game that goes on";
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.stuck, 0);
}

// Offline and without coins the store leads nowhere but out. A player who wants to play closes it;
// one whose cross does nothing is stuck there, as a real player would be, and the soak says so.
TEST(Career, IsStuckOnlyWhereAPlayerWouldBe) {
    for (const bool deadEnd : {false, true}) {
        Report report;
        Career career({.seed = 80, .level = 24, .coins = 0, .restarts = false}, report);
        career.lookAtProfile();
        GameRig& game = career.game();
        game.c().windowsManager->enterStore();
        ASSERT_TRUE(game.advanceUntil(
            [&game] { return game.canReachPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE); }));
        if (deadEnd) {
            ASSERT_THAT(waysOut(game), testing::SizeIs(1));
            for (Node* cross : waysOut(game)) {
                cross->parent()->setTouchable(false);
            }
        }
        career.play(6 * 60'000);
        EXPECT_EQ(report.errors, 0);
        if (deadEnd) {
            EXPECT_EQ(report.stuck, 1);
            EXPECT_THAT(report.faults, testing::Contains(testing::Key(testing::StartsWith(
                                           "Stuck in [MainWindow, StoreWindow"))));
        } else {
            EXPECT_EQ(report.stuck, 0);
            EXPECT_GT(report.longestRun, 0);
        }
    }
}

} // namespace
} // namespace qv
