/*
 * Checks the window that closes the tutorial: it holds the run while open, lets it go on from its
 * play button, and stays away while something else already holds the run. Each test starts a run
 * on the course, asks the windows manager for the window and advances time before looking at the
 * stage. Sizes and places are read from the drawn nodes.
 */
#include "engine/Engine.h"
#include "screens/WindowsManager.h"
#include "support/CourseTest.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

using TutorialFinished = CourseTest;

TEST_F(TutorialFinished, ItHoldsTheRunAndItsClockUntilThePlayerGoesOn) {
    runOnCourse();
    c().windowsManager->enterTutorialFinished();
    advance(500);
    for (const char* text : {"TUTORIAL FINISHED", "CONGRATULATIONS!",
                             "YOU HAVE FINISHED TUTORIAL!\nNOW WE ARE READY TO GO!"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    const double x = hero().x;
    const Millis played = stats().getRunTime();
    // Neither three seconds nor a press of back may move the hero or bring up the pause window.
    advance(3000);
    driver().back();
    advance(500);
    EXPECT_FALSE(shows("PAUSE"));
    EXPECT_EQ(hero().x, x);

    tapPicture(UiTexturesEnum::PLAY_IMG);
    ASSERT_TRUE(advanceUntil([&] { return hero().x > x; }));
    // The run clock may gain less than 50 ms, although more than 3.5 s have passed since the
    // window was asked for.
    EXPECT_LT(stats().getRunTime() - played, 50);
}

TEST_F(TutorialFinished, ALargePlayButtonPulsesAtTheBoardsLowerRightUnderASmallerTitle) {
    runOnCourse();
    c().windowsManager->enterTutorialFinished();
    advance(500);
    const Node& title = *shownWithText(driver().stage(), "TUTORIAL FINISHED").at(0)->parent();
    EXPECT_EQ(title.scaleX(), 0.9);
    const Node& play = *pictures(UiTexturesEnum::PLAY_IMG).at(0)->parent();
    // Both start values lie outside the pulse, so the first frame replaces them.
    double smallest = 10;
    double largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver().advanceFrames();
        smallest = std::min(smallest, play.scaleX());
        largest = std::max(largest, play.scaleX());
    }
    EXPECT_NEAR(smallest, 1.75, 0.01);
    // The pulse tops out at 1.75 * 1.15 = 2.0125.
    EXPECT_NEAR(largest, 1.75 * 1.15, 0.01);
    const Rect board = pictures(UiTexturesEnum::MAIN_BOARD_IMG).at(0)->boundsIn(nullptr);
    const Point button = play.boundsIn(nullptr).centre();
    EXPECT_GT(button.x, board.centre().x + board.width / 4);
    EXPECT_GT(button.y, board.centre().y + board.height / 4);
}

TEST_F(TutorialFinished, ItOpensNeitherOverAPauseNorOverACapture) {
    runOnCourse();
    driver().back();
    c().windowsManager->enterTutorialFinished();
    advance(500);
    EXPECT_FALSE(shows("TUTORIAL FINISHED"));
    EXPECT_TRUE(c().engine->isPaused);

    tapPicture(UiTexturesEnum::RESUME_IMG);
    woman().x = hero().x - 150;
    woman().y = woman().starty;
    woman().waitTimeDuration = 0;
    ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC, 10'000));
    c().windowsManager->enterTutorialFinished();
    waitFor("PLAY ON?");
    EXPECT_FALSE(shows("TUTORIAL FINISHED"));
    EXPECT_TRUE(c().engine->isPaused);
    waitFor("GAME RESULTS");
}

} // namespace
} // namespace qv
