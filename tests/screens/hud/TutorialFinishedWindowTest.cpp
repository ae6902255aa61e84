#include "engine/Engine.h"
#include "screens/WindowsManager.h"
#include "support/CourseTest.h"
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
    advance(3000);
    driver().back();
    advance(500);
    EXPECT_FALSE(shows("PAUSE"));
    EXPECT_EQ(hero().x, x);

    tapPicture(UiTexturesEnum::PLAY_IMG);
    ASSERT_TRUE(advanceUntil([&] { return hero().x > x; }));
    EXPECT_LT(stats().getRunTime() - played, 50);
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
