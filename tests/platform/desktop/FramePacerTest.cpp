/*
 * Drives the frame pacer with a made-up clock, so nothing sleeps and the results do not depend on
 * the machine. A frame tells the pacer when it began, moves the clock on by its work and then to
 * the time that the pacer names for the next one.
 */
#include "platform/desktop/FramePacer.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

/// The frame times, in milliseconds, of a loop that oversleeps a little, works for `work(frame)`
/// and then waits for the display if the pacer says so.
std::vector<double> frameTimes(int refreshRate, auto work) {
    FramePacer pacer;
    FramePacer::Time now(1h);
    std::vector<double> times;
    for (int frame = 0; frame < 120; ++frame) {
        const auto began = now;
        pacer.frameBegan(now);
        now += work(frame);
        if (FramePacer::suitsVsync(refreshRate)) {
            // Moves on to the next multiple of the refresh period. A rate of 0 would divide by
            // zero here, so suitsVsync() has to turn it down.
            const auto refresh = 1'000'000'000ns / refreshRate;
            now += refresh - now.time_since_epoch() % refresh;
        }
        // A frame that is already late is not moved back. The 300us are the oversleeping.
        now = std::max(now, pacer.nextFrame() + 300us);
        times.push_back((now - began) / 1.0ms);
    }
    // The first frames find the display's beat.
    return {times.begin() + 2, times.end()};
}

TEST(FramePacing, IsAnEvenSixtyOnAnyDisplay) {
    for (const int refreshRate : {0, 30, 50, 60, 75, 120, 144, 240}) {
        // The work goes round 2, 4 and 6 ms, well within a frame of 16.67 ms.
        EXPECT_THAT(frameTimes(refreshRate, [](int frame) { return 2ms + frame % 3 * 2ms; }),
                    testing::Each(testing::DoubleNear(1000.0 / 60, 0.01)))
            << refreshRate;
    }
}

TEST(FramePacing, FramesThatTakeUnevenTimesToDrawAreShownEvenlyAndSoonAgain) {
    FramePacer pacer;
    FramePacer::Time beat(1h);
    const auto lagOfFrame = [&](auto drawing) {
        pacer.frameBegan(beat);
        const auto lag = pacer.frameDrawn(beat + drawing) - beat;
        beat = pacer.nextFrame();
        return lag / 1.0ms;
    };
    lagOfFrame(0ms);
    for (int frame = 0; frame < 30; ++frame) {
        // One frame in five needs 7 ms, yet the quick ones are held back to the same lag, so that
        // the picture moves evenly.
        EXPECT_NEAR(lagOfFrame(frame % 5 == 0 ? 7ms : 2ms), 7, 0.1);
    }
    // A stall of half a second must not raise the lag to a whole frame.
    EXPECT_LT(lagOfFrame(500ms), 1000.0 / 60);
    // After twenty seconds' worth of quick frames the lag has come down to the drawing time
    // itself.
    for (int frame = 0; frame < 1200; ++frame) {
        lagOfFrame(2ms);
    }
    EXPECT_DOUBLE_EQ(lagOfFrame(2ms), 2);
}

TEST(FramePacing, AStallIsNotMadeUpForWithShortFrames) {
    // A frame of 25 ms overruns by about 8 ms. Catching up would leave the next one only some 8 ms
    // long, far below the bound.
    EXPECT_THAT(frameTimes(0, [](int frame) { return frame % 10 == 5 ? 25ms : 2ms; }),
                testing::Each(testing::Gt(15.5)));
}

} // namespace
} // namespace qv
