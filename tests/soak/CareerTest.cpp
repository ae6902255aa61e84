#include "soak/Career.h"
#include "soak/Report.h"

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

} // namespace
} // namespace qv
