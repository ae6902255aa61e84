/*
 * Drives a strip 2000 wide in a space of 1000 with a simulated finger and clock, and reads where
 * it comes to rest. Between start() and stop() a drag moves the strip, and a release lets it glide
 * on or, past an end, spring back. drag() leaves the finger down, so the held strip can be looked
 * at before letGo() ends the touch and lets 3000 ms pass.
 */
#include "platform/display/Quad.h"
#include "support/RuntimeTest.h"
#include "ui/ScrollableFieldHorizontal.h"

namespace qv {
namespace {

class Scroller : public RuntimeTest {
protected:
    void drag(double distance) {
        driver.press({500, 100});
        driver.move({500 + distance, 100});
    }
    void letGo() {
        driver.release({500, 100});
        driver.advance(3000);
    }

    // Declared before the scroller, whose constructor is given the strip itself.
    std::shared_ptr<Quad> strip = stage.add<Quad>(2000, 300);
    ScrollableFieldHorizontal scroller{host.clock, *strip, 2000, 1000};
};

TEST_F(Scroller, ResistsBeyondEitherEndAndSpringsBack) {
    double reported = 0;
    scroller.scrollUpdateCallback = [&](double change) { reported += change; };
    scroller.start();
    drag(100);
    EXPECT_NEAR(strip->x(), 38.9, 0.05);
    letGo();
    EXPECT_NEAR(strip->x(), 0, 3);
    // The strip began at 0, so the reported changes must add up to its position.
    EXPECT_NEAR(reported, strip->x(), 1e-9);

    // The right end is at 1000 - 2000 = -1000; the far pull below stops 700 beyond it.
    strip->setX(-1000);
    drag(-100);
    EXPECT_NEAR(strip->x(), -1038.9, 0.05);
    driver.move({-9000, 100});
    EXPECT_EQ(strip->x(), -1700);
    letGo();
    EXPECT_NEAR(strip->x(), -1000, 3);
}

TEST_F(Scroller, AFlickGlidesOnUntilStopped) {
    scroller.start();
    drag(-50);
    driver.release({450, 100});
    driver.advanceFrames(2);
    // After a drag of 50 the first frame glides half of it, 25, and the next 95 % of that, 23.75.
    EXPECT_DOUBLE_EQ(strip->x(), -50 - 25 - 23.75);
    scroller.stop();
    drag(-50);
    letGo();
    EXPECT_DOUBLE_EQ(strip->x(), -98.75);
}

TEST_F(Scroller, OnlyAShortOrStillTouchIsATap) {
    scroller.start();
    // A touch is a tap when it moved less than 30 or lasted less than 100 ms, so even 200 in 99 ms
    // is one.
    const struct {
        double distance;
        Millis time;
        bool tap;
    } touches[] = {{-29, 500, true}, {-30, 500, false}, {-200, 99, true}, {-200, 100, false}};
    for (const auto& touch : touches) {
        drag(touch.distance);
        driver.advance(touch.time);
        EXPECT_EQ(scroller.wasTap(), touch.tap) << touch.distance << " in " << touch.time;
        letGo();
    }
}

TEST_F(Scroller, AStripNarrowerThanItsSpaceAlwaysRestsAtItsLeftEnd) {
    // Its margins hide all but 800 of it.
    scroller.objectOffsetLeft = scroller.objectOffsetRight = -600;
    // Less the two margins of 600, these widths leave 800 and -300, both below the space of 1000.
    for (const double width : {2000, 900}) {
        scroller.objWidth = width;
        scroller.start();
        for (const double distance : {-300, 300}) {
            drag(distance);
            letGo();
            EXPECT_NEAR(strip->x(), -600, 3) << width << ", " << distance;
        }
    }
}

TEST_F(Scroller, PulledPastAnEndItReturnsAFifthOfTheWayEachFrameAndRestsWithinThree) {
    std::vector<double> reported;
    scroller.scrollUpdateCallback = [&](double change) { reported.push_back(change); };
    scroller.start();
    drag(100);
    driver.release({600, 100});
    reported.clear();
    double x = strip->x();
    // The pull left x near 38.9, and twelve steps of 0.8 bring it to about 2.67, where the spring
    // stops. The limit of 40 ends the loop if it never gets there.
    for (int frame = 0; frame < 40 && std::abs(x) >= 3; ++frame) {
        driver.advanceFrames();
        ASSERT_NEAR(strip->x(), 0.8 * x, 1e-9) << "frame " << frame;
        ASSERT_NEAR(reported.back(), strip->x() - x, 1e-9);
        x = strip->x();
    }
    EXPECT_LT(x, 3);
    EXPECT_GT(x, 2) << "no snap to the end";
    const std::size_t steps = reported.size();
    driver.advance(1000);
    EXPECT_EQ(strip->x(), x);
    EXPECT_EQ(reported.size(), steps);
}

TEST_F(Scroller, StoppedWhileSpringingBackItStaysPastTheEndUntilTheNextRelease) {
    scroller.start();
    drag(100);
    driver.release({600, 100});
    driver.advanceFrames();
    scroller.stop();
    const double stopped = strip->x();
    driver.advance(1000);
    EXPECT_EQ(strip->x(), stopped);

    scroller.start();
    drag(10);
    letGo();
    EXPECT_LT(strip->x(), 3);
}

TEST_F(Scroller, MovesOfLessThanAUnitCountForNothingTowardsADrag) {
    scroller.start();
    driver.press({500, 100});
    // The steps of 0.6 add up to 60, which after 500 ms would fail both tap limits if they
    // counted.
    for (int step = 1; step <= 100; ++step) {
        driver.move({500 - 0.6 * step, 100});
    }
    driver.advance(500);
    EXPECT_NEAR(strip->x(), -60, 1e-6) << "the strip itself follows";
    EXPECT_EQ(scroller.scrolledDistanceLastTime, 0);
    EXPECT_TRUE(scroller.wasTap());
    letGo();
}

} // namespace

} // namespace qv
