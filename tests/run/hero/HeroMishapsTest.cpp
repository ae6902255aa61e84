/*
 * Puts the hero through obstacles, holds and the ends of a run, and checks when he gets free and
 * what is left of his state. The daze tests free him by taps or by time. The RunEnd tests are
 * repeated for the woman, the trap and the fire: stopHero() brings on the end, and then either the
 * countdown runs out or a second chance is taken and the next one refused.
 */
#include "support/CourseTest.h"

namespace qv {
namespace {

using HeroDaze = CourseTest;

TEST_F(HeroDaze, SixTapsOrTimeFreeTheHeroInTheWayOfEachObstacle) {
    runOnCourse();
    keepWomanWaiting();
    const struct {
        const char* obstacle;
        FSM::State dazed;
        FSM::State afterTaps;
        FSM::State afterWaiting;
    } cases[] = {{"Bloto", FSM::IN_MUD, FSM::JUMPING, FSM::RUNNING},
                 {"Grabie", FSM::HIT_BY_RAKE, FSM::JUMPING, FSM::RUNNING},
                 {"Konar", FSM::BANGED_BY_BRANCH, FSM::IDLE, FSM::IDLE}};
    // Brings the hero back to a run before the next obstacle. After the branch he stands idle and
    // needs the tap; otherwise it makes a jump that is over within the wait.
    const auto runOn = [&] {
        tap();
        advance(2500);
        ASSERT_EQ(state(), FSM::RUNNING);
    };

    for (const auto& [obstacle, dazed, afterTaps, afterWaiting] : cases) {
        SCOPED_TRACE(obstacle);
        hero().powerUpParams.coinsMultiplier = 2;
        runInto(obstacle, dazed);
        // Running into the obstacle has ended the doubling of coins.
        EXPECT_EQ(hero().powerUpParams.coinsMultiplier, 1);
        for (int i = 0; i < 5; ++i) {
            tap();
        }
        EXPECT_EQ(state(), dazed);
        tap();
        EXPECT_EQ(state(), afterTaps);
        runOn();

        runInto(obstacle, dazed);
        // Without taps the daze outlasts 1500 ms but ends before 3000 ms.
        advance(1500);
        EXPECT_EQ(state(), dazed);
        advanceUntil([&] { return !hero().fsm->currentState_isDizzy(); }, 1500);
        EXPECT_EQ(state(), afterWaiting);
        runOn();
    }
}

TEST_F(HeroDaze, HoldLastsItsFullTimeEvenAfterOneThatEndedInAFall) {
    runOnCourse();
    keepWomanWaiting();
    // Lifted off the ground, the hero falls when the hold ends instead of running on.
    hero().y -= 500;
    hero().caught();
    ASSERT_TRUE(reaches(FSM::FALLING));
    ASSERT_TRUE(reaches(FSM::RUNNING));
    advance(2000);

    hero().caught();
    advance(tuning().heroCaughtPeriod - 100);
    // A tap does not shorten the hold. With the wait of 150 ms below, its length is pinned between
    // 100 ms under the period and 50 ms over it.
    tap();
    EXPECT_EQ(state(), FSM::CATCHING);
    EXPECT_TRUE(reaches(FSM::RUNNING, 150));
}

TEST_F(HeroDaze, HoldInTheMudEndsTheDazeAndItsTilt) {
    runOnCourse();
    keepWomanWaiting();
    runInto("Bloto", FSM::IN_MUD);
    hero().rotationModifier = 0.3;
    hero().caught();
    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_EQ(hero().rotationModifier, 0);
}

TEST_F(HeroDaze, OnlyADazeEarlyInAnEscapeRunReturnsTheHeroToIt) {
    runOnCourse();
    keepWomanWaiting();
    for (const auto& [dazedAfter, runsOn] :
         {std::pair{Millis{1300}, FSM::ESCAPE_RUN}, std::pair{Millis{1700}, FSM::RUNNING}}) {
        SCOPED_TRACE(dazedAfter);
        // An escape run spends the whole bar, so the second pass needs it filled again.
        hero().energy = tuning().heroMaxEnergy;
        buses().wndToState.heroEscapeRun();
        ASSERT_EQ(state(), FSM::ESCAPE_RUN);
        advance(dazedAfter);
        // Dazes the hero at a chosen moment, without an obstacle on the course; the sixth tap
        // frees him into a jump, and its landing decides how he runs on.
        hero().machine().rake();
        hero().daze(400, 6, nullptr);
        for (int i = 0; i < 6; ++i) {
            tap();
        }
        ASSERT_EQ(state(), FSM::JUMPING);
        EXPECT_TRUE(advanceUntil([&] { return !hero().fsm->is(FSM::JUMPING); }));
        EXPECT_EQ(state(), runsOn);
        advance(5000);
        ASSERT_EQ(state(), FSM::RUNNING);
    }
}

struct RunEnding {
    const char* name;
    /// Null where the woman ends the run.
    const char* obstacle;
    FSM::State state;
    // Time from the stop of the hero to the end of the game.
    Millis countdown;
};

class RunEnd : public CourseTest, public testing::WithParamInterface<RunEnding> {
protected:
    void stopHero() {
        if (GetParam().obstacle) {
            runInto(GetParam().obstacle, GetParam().state);
        } else {
            woman().x = hero().x - 150;
            woman().y = woman().starty;
            woman().waitTimeDuration = 0;
            ASSERT_TRUE(reaches(GetParam().state, 10'000));
        }
    }
};

TEST_P(RunEnd, GameOverComesOnceAfterTheCountdownAndNothingMovesTheHeroMeanwhile) {
    runOnCourse();
    const int& gameOvers = count(buses().stateToWnd, GameStateToWndMediator::GAME_OVER);
    stopHero();
    advance(900);
    const double x = hero().x;

    // From here on the hero is offered whatever could move him: speed, a super run, an escape run,
    // a hold, a release and jumps. The suspended engine must not hold up the countdown either.
    hero().powerUpParams.speedUpMultiplier = 1.3;
    hero().startSuperRun();
    hero().machine().stopEscapeRun();
    buses().wndToState.heroEscapeRun();
    hero().caught();
    hero().released();
    for (int i = 0; i < 8; ++i) {
        hero().jump();
    }
    c().engine->suspend(true);
    // Stops 50 ms before the end; for the woman that is 900 + 3050 = 3950 of 4000 ms. The next 100
    // ms cross it.
    advance(GetParam().countdown - 900 - 50);
    EXPECT_EQ(state(), GetParam().state);
    EXPECT_NEAR(hero().x, x, 1);
    EXPECT_EQ(gameOvers, 0);

    advance(100);
    EXPECT_EQ(gameOvers, 1);
    const Millis runTime = stats().getRunTime();
    // A refusal that comes after the end must neither announce it again nor change the run time.
    buses().wndToState.ressurectionAborted();
    advance(1000);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(stats().getRunTime(), runTime);
}

TEST_P(RunEnd, SecondChanceRunsOnShieldedAndTheNextRefusalEndsTheRunAtOnce) {
    runOnCourse({}, veteran(1, 100'000));
    const int& gameOvers = count(buses().stateToWnd, GameStateToWndMediator::GAME_OVER);
    stopHero();
    hero().rotationModifier = 0.3;
    tapPicture("ui_pup_life");

    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_TRUE(hero().isVisible);
    EXPECT_TRUE(hero().hasRessurectShield);
    EXPECT_EQ(hero().rotationModifier, 0);
    EXPECT_FALSE(c().engine->isPaused);
    // The shield is gone by the time the woman has waited and runs again.
    advance(woman().tuning.waitTime);
    EXPECT_EQ(state(), FSM::RUNNING);
    EXPECT_EQ(woman().fsm->currentState, FSM::RUNNING);
    EXPECT_FALSE(hero().hasRessurectShield);
    EXPECT_EQ(gameOvers, 0);

    stopHero();
    // Well short of the shortest countdown of 4000 ms, so the end of the game can come only from
    // the refusal.
    advance(1500);
    buses().wndToState.ressurectionAborted();
    EXPECT_EQ(gameOvers, 1);
}

// The prefix is left empty, and the name of each ending becomes the last part of its test's name.
INSTANTIATE_TEST_SUITE_P(, RunEnd,
                         testing::Values(RunEnding{"Woman", nullptr, FSM::CATCHING_BY_PRIM_NPC,
                                                   4000},
                                         RunEnding{"Trap", "Pulapka", FSM::TRAPPED, 4500},
                                         RunEnding{"Fire", "Ognisko", FSM::IN_FIRE, 4500}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qv
