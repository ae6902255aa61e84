#include "platform/desktop/OutsideEnds.h"
#include "support/RuntimeTest.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace qv {
namespace {

/// Serves a runtime as the desktop host's loop does, with Xlib's handler called as it is when the
/// display goes: from `losers` other threads, or from the runtime's own one.
class DisplayLoss : public RuntimeTest {
protected:
    [[noreturn]] void loseTheDisplay(int losers) {
        const std::thread::id gameThread = std::this_thread::get_id();
        runtime.listen(Runtime::EXITING, *this, [gameThread] {
            std::fputs(std::this_thread::get_id() == gameThread ? "exit save on the game's thread\n"
                                                                : "exit save on another thread\n",
                       stderr);
        });
        OutsideEnds ends(runtime);
        if (losers == 0) {
            OutsideEnds::onDisplayLost(nullptr);
        }
        std::vector<std::thread> threads;
        for (int loser = 0; loser < losers; ++loser) {
            threads.emplace_back([] { OutsideEnds::onDisplayLost(nullptr); });
        }
        while (true) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ends.serve();
            runtime.runTurns();
        }
    }
};

TEST_F(DisplayLoss, EndsTheGameAfterOneExitSaveOnItsOwnThreadWhicheverThreadSawIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int losers : {0, 1, 3}) {
        SCOPED_TRACE(losers);
        EXPECT_EXIT(loseTheDisplay(losers), testing::ExitedWithCode(EXIT_FAILURE),
                    "^The connection to the display was lost\n"
                    "exit save on the game's thread\n$");
    }
}

} // namespace
} // namespace qv
