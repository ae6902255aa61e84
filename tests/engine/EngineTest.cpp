/*
 * Drives a run through a hand-moved clock and checks how the engine turns time into steps, pauses,
 * replays and takes pictures. The engine, its statistics and the settings are read directly after
 * time has been advanced, so the order of advancing and checking matters. The picture tests use a
 * drawing fixture and pin the random source while a picture is being asked for, which makes both
 * chance and delay exact.
 */
#include "support/CourseTest.h"

#include "engine/FrameRateProbe.h"
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"

namespace qv {
namespace {

using EngineLoop = CourseTest;

// The hero's countdown drops by one a step, so what is missing from 100 is the number of steps.
// Starting at 100 keeps it well clear of zero even in a frame of 20 steps. A frame of 0 ms still
// runs one step, and 250 ms is cut to 20.
TEST_F(EngineLoop, FrameRunsItsWholeStepsUpToTwenty) {
    runOnCourse();
    const auto stepsInFrameOf = [&](Millis time) {
        hero().dizzyReleaseAfter = 100;
        host.clock.advance(time);
        driver().runtime().advanceFrame();
        return 100 - hero().dizzyReleaseAfter;
    };
    // The result is dropped: this frame uses up the time left from the set-up, so that the table
    // starts level with the clock.
    stepsInFrameOf(0);

    for (const auto& [time, steps] : {std::pair{0, 1}, {9, 1}, {14, 2}, {14, 2}, {250, 20}}) {
        EXPECT_EQ(stepsInFrameOf(time), steps) << time << " ms";
    }
}

TEST_F(EngineLoop, ReturnFromTheBackgroundPausesAndThePauseIsNeitherRunTimeNorCaughtUp) {
    runOnCourse();
    driver().setActive(false);
    driver().setActive(true);
    ASSERT_TRUE(c().engine->isPaused);
    const double x = hero().x;
    const Millis runTime = stats().getRunTime();
    advance(2000);
    EXPECT_EQ(hero().x, x);

    // The same call that pauses also resumes, which is why the test must first be sure that the
    // engine is paused.
    c().engine->pause();
    driver().advanceFrames();
    // The two seconds of pause must not be made up for: the hero moves on by less than 20.
    EXPECT_THAT(hero().x - x, testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_NEAR(stats().getRunTime(), runTime, 40);
}

TEST_F(EngineLoop, ReplayEndsSlowMotionAndWaitsAtTheMainWindowForTheNextRun) {
    runOnCourse();
    Engine& engine = *c().engine;
    buses().stateToWnd.slowDown(true);
    EXPECT_DOUBLE_EQ(engine.physicsDivider(), 4.025);
    engine.finish();
    c().windowsManager->replay();
    advance(1500);

    EXPECT_DOUBLE_EQ(engine.physicsDivider(), 1.4375);
    EXPECT_DOUBLE_EQ(engine.animationTimeDivider, 0.4025);
    EXPECT_EQ(hero().y, hero().starty);
    EXPECT_EQ(stats().distance, 0);

    startRun();
    ASSERT_TRUE(reaches(FSM::RUNNING));
    tap();
    EXPECT_EQ(state(), FSM::JUMPING);
    EXPECT_EQ(stats().jumpsMade, 2);
}

TEST_F(EngineLoop, ScreenshotsNeedMoreThan40FramesInTheProbesSecond) {
    boot(veteran());
    // With the closing frame, 39 make 40, which is not enough, and 40 make 41, which is. The
    // setting is switched off before each count so that the probe itself has to switch it on.
    for (const auto& [framesInTheSecond, allowed] : {std::pair{39, false}, {40, true}}) {
        FrameRateProbe probe(c());
        c().mainModel->settings.screenshotsOff = true;
        const Millis start = 30'000;
        probe.calculateFps(start, 0);
        for (int frame = 1; frame <= framesInTheSecond; ++frame) {
            probe.calculateFps(start + frame * 1000 / framesInTheSecond, 0);
        }
        // The frame that closes the second counts too.
        probe.calculateFps(start + 1001, 0);
        EXPECT_EQ(!c().mainModel->settings.screenshotsOff, allowed) << framesInTheSecond;
    }
}

class EngineScreenShot : public CourseTest {
protected:
    EngineScreenShot() : CourseTest({.screenWidth = 320, .screenHeight = 180, .drawing = true}) {}
};

TEST_F(EngineScreenShot, FastDeviceGetsOneHalfSizePictureOfTheScenePerRun) {
    runOnCourse();
    keepWomanWaiting();
    Engine& engine = *c().engine;
    c().mainModel->settings.screenshotsOff = true;
    // Asked while pictures are still off, this request is dropped rather than kept for later, and
    // does not use up the run's one picture.
    engine.screenShot();
    advance(28'000);
    EXPECT_FALSE(engine.bmp);
    EXPECT_TRUE(c().mainModel->settings.screenshotsOff);

    advance(3000);
    engine.screenShot();
    // Longer than the longest delay of 1049 ms, so a picture that was granted has been taken by
    // now.
    advance(1100);
    ASSERT_TRUE(engine.bmp);
    EXPECT_EQ(engine.bmp->width, 160);
    // The picture is 160 by 90, so row 3 lies near its top and row 88 near its bottom.
    const Pixel sky = engine.bmp->at(155, 3);
    const Pixel earth = engine.bmp->at(155, 88);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(earth.r, earth.b);

    engine.bmp.reset();
    engine.screenShot();
    advance(1100);
    EXPECT_FALSE(engine.bmp);
}

TEST_F(EngineScreenShot, OneSpeedUpInTwentyIsPictured) {
    // The draws lie just either side of one in twenty, 0.05.
    for (const auto& [draw, pictured] : {std::pair{0.049, true}, {0.051, false}}) {
        SCOPED_TRACE(draw);
        runOnCourse();
        keepWomanWaiting();
        c().mainModel->settings.screenshotsOff = false;
        host.random.fixed = draw;
        gsc().hero->startSuperRun();
        host.random.fixed.reset();
        advance(1100);
        EXPECT_EQ(c().engine->bmp.has_value(), pictured);
    }
}

TEST_F(EngineScreenShot, ThePictureIsTakenFiftyToTenFiftyMillisecondsAfterItIsAsked) {
    // The delay is 50 ms plus the draw times 1000: 0.999 gives 1049. Each pass needs a run of its
    // own, because a second picture in one run would be refused.
    for (const auto& [draw, delay] : {std::pair{0.0, 50}, {0.999, 1049}}) {
        SCOPED_TRACE(draw);
        runOnCourse();
        keepWomanWaiting();
        Engine& engine = *c().engine;
        c().mainModel->settings.screenshotsOff = false;
        host.random.fixed = draw;
        engine.screenShot();
        // The delay is drawn when the picture is asked for, so the random source can be released
        // before time moves.
        host.random.fixed.reset();
        advance(delay - 5);
        EXPECT_FALSE(engine.bmp);
        advance(10);
        EXPECT_TRUE(engine.bmp);
    }
}

} // namespace
} // namespace qv
