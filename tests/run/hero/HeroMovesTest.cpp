/*
 * Checks the hero's moves against distances, energy prices and times. Some tests play touches on a
 * course and follow the hero until he lands; others set state, height, speed and energy by hand
 * and make a single call, so that limits can be tried from both sides. Heights are in pixels and y
 * grows downwards, so lifting the hero means subtracting from y. Most tests keep the woman
 * waiting, so that she does not end the run.
 */
#include "support/CourseTest.h"

#include "run/ports/HudPort.h"
#include "run/powerups/PowerUpCollection.h"

namespace qv {
namespace {

class HeroMoves : public CourseTest {
protected:
    struct Arc {
        double height = 0;
        double length = 0;
    };

    /// Plays the touches and follows the hero to its landing.
    Arc measure(const Callback& touches) {
        const double startX = hero().x;
        // Cleared so that an earlier, higher jump does not hide the height of this one.
        stats().jumpHighest = 0;
        touches();
        // The touches must leave the hero off the ground, because a hero still running would end
        // the measurement at once.
        EXPECT_TRUE(reaches(FSM::RUNNING));
        return {stats().jumpHighest, hero().x - startX};
    }

    void doubleTap() {
        tap();
        // Long enough for the hero to be above the height that a double jump requires.
        advance(280);
        tap();
    }

    void takeOff() {
        // Enough for both the double jump and the first beat; with the energy a run starts with,
        // the third tap does nothing.
        hero().energy = 200;
        doubleTap();
        advance(200);
        tap();
        ASSERT_EQ(state(), FSM::FLYING_UP);
        ASSERT_TRUE(reaches(FSM::GLIDING));
    }
};

TEST_F(HeroMoves, TapHoldAndDoubleTapMakeTheArcsThatTheCoursesAreBuiltFor) {
    runOnCourse();
    keepWomanWaiting();

    const Arc tapped = measure([&] { tap(); });
    EXPECT_NEAR(tapped.height, 489, 12);
    EXPECT_NEAR(tapped.length, 606, 30);

    // The finger stays down: the float ends by itself.
    const Arc held = measure([&] { press(); });
    release();
    EXPECT_NEAR(held.height, 512, 12);
    EXPECT_NEAR(held.length, 963, 30);

    // Letting go after 550 ms cuts the float short, so the length falls between a tap's 606 px and
    // the full hold's 963 px.
    const Arc letGo = measure([&] { hold(550); });
    EXPECT_GT(letGo.length, tapped.length + 100);
    EXPECT_LT(letGo.length, held.length - 100);

    const double energy = hero().energy;
    const Arc doubled = measure([&] { doubleTap(); });
    EXPECT_NEAR(doubled.height, 819, 15);
    EXPECT_NEAR(doubled.length, 995, 30);
    EXPECT_NEAR(hero().energy, energy - tuning().heroDoubleJumpEnergyStep, 0.1);

    // Without energy the second tap is ignored and the arc is that of a single tap.
    hero().energy = 0;
    EXPECT_NEAR(measure([&] { doubleTap(); }).height, tapped.height, 30);
}

TEST_F(HeroMoves, TapJustBeforeTheLandingIsPaidForAndJumpsAgain) {
    runOnCourse();
    const int jumps = stats().jumpsMade;
    const int& doubleJumps = count(*hero().fsm, FSM::EVENT_DOUBLE_JUMP);
    tap();
    // Waits until the hero falls too fast for a double jump. The tap is then kept for the landing,
    // though its price is taken at once.
    advanceUntil([&] { return hero().vy > tuning().heroDoubleJumpUnabledForVY; });
    const double energy = hero().energy;
    tap();

    EXPECT_DOUBLE_EQ(hero().energy, energy - tuning().heroDoubleJumpEnergyStep);
    ASSERT_TRUE(reaches(FSM::RUNNING));
    // The kept tap starts the second jump within 60 ms of landing, with no new touch.
    EXPECT_TRUE(reaches(FSM::JUMPING, 60));
    EXPECT_EQ(stats().jumpsMade, jumps + 2);
    EXPECT_EQ(doubleJumps, 0);
}

TEST_F(HeroMoves, TapInAFallJumpsAtTheLandingOnlyWithin200Ms) {
    runOnCourse();
    keepWomanWaiting();
    const auto drop = [&] {
        hero().y -= 700;
        hero().fsm->fall();
    };
    // A first drop without a tap measures how long the fall takes, so that the taps below can be
    // timed back from the landing.
    drop();
    const Millis from = c().now;
    ASSERT_TRUE(reaches(FSM::RUNNING));
    const Millis fall = c().now - from;
    // Both taps, 250 and 150 ms before the landing, have to come while the hero is still falling.
    ASSERT_GT(fall, 300);

    for (const auto& [tapBeforeLanding, jumps] : {std::pair{Millis{250}, false}, {150, true}}) {
        SCOPED_TRACE(tapBeforeLanding);
        advance(1000);
        drop();
        advance(fall - tapBeforeLanding);
        // The tap itself: a finger held down for a moment would slow the fall.
        hero().jump();
        ASSERT_EQ(state(), FSM::FALLING);
        ASSERT_TRUE(reaches(FSM::RUNNING));
        EXPECT_EQ(reaches(FSM::JUMPING, 60), jumps);
        // Lets the jump of the second row end before the test goes on.
        reaches(FSM::RUNNING);
    }
}

TEST_F(HeroMoves, ThirdTapTakesOffOnlyWithEnergyAndTheGlideEndsOnTheGround) {
    runOnCourse();
    keepWomanWaiting();
    doubleTap();
    advance(200);
    tap();
    EXPECT_EQ(state(), FSM::DOUBLE_JUMPING);
    ASSERT_TRUE(reaches(FSM::RUNNING));

    takeOff();
    const double glideStart = hero().x;
    advance(1500);
    const double height = hero().heightAboveGround;
    const double energy = hero().energy;
    tap();
    ASSERT_TRUE(reaches(FSM::GLIDING));
    EXPECT_NEAR(hero().heightAboveGround, height + 300, 20);
    // The beat costs its price and, by the time the hero glides again, a further 1/80 = 0.0125.
    EXPECT_DOUBLE_EQ(hero().energy, energy - tuning().heroFlyMoveEnergyCost - 1.0 / 80);

    ASSERT_TRUE(reaches(FSM::FALLING, 10'000));
    // The glide gives way to a fall a little above the ground, not at the landing itself.
    EXPECT_NEAR(hero().heightAboveGround, tuning().heroLandAt, 20);
    ASSERT_TRUE(reaches(FSM::RUNNING));
    // The take-off and the beat count as two flights, but the length below is measured in one
    // piece from the first glide to the landing.
    EXPECT_EQ(stats().flightsMade, 2);
    EXPECT_NEAR(stats().flightLongest, hero().x - glideStart, 40);
    EXPECT_EQ(hero().vx, tuning().heroRunVx);
}

TEST_F(HeroMoves, SecondTapDoubleJumpsOnlyHighEnoughNotFallingTooFastAndWithItsEnergy) {
    runOnCourse();
    keepWomanWaiting();
    const double cost = tuning().heroDoubleJumpEnergyStep;
    const double height = tuning().heroDoubleJumpMinHeight;
    const double vy = tuning().heroDoubleJumpUnabledForVY;
    struct Case {
        double energy, height, vy;
        bool doubles;
        double paid;
    };
    // The energy may equal the price and the speed may equal its limit, but the height must exceed
    // the minimum. A tap refused for height or speed is still paid for; one refused for lack of
    // energy costs nothing.
    for (const Case& test :
         {Case{cost, height + 1, vy, true, cost}, Case{cost, height, vy, false, cost},
          Case{cost, height + 1, vy + 0.1, false, cost},
          Case{cost - 0.1, height + 1, vy, false, 0}}) {
        hero().fsm->currentState = FSM::JUMPING;
        hero().energy = test.energy;
        hero().heightAboveGround = test.height;
        hero().vy = test.vy;
        // Called directly, so no step of the game runs in between to change the values set above.
        hero().jump();
        EXPECT_EQ(hero().fsm->is(FSM::DOUBLE_JUMPING), test.doubles)
            << test.energy << " energy, " << test.height << " px, vy " << test.vy;
        EXPECT_DOUBLE_EQ(test.energy - hero().energy, test.paid);
    }
}

TEST_F(HeroMoves, FirstBeatCostsThePlainPriceAndTheTopOfItGlidesOnlyHighEnough) {
    runOnCourse();
    keepWomanWaiting();
    const double ground = hero().y;
    hero().y = ground - 1000;
    // The collision points do not follow a y set by hand, so they are refreshed before update()
    // works out the height above the ground.
    hero().updateCollisionPoints();
    hero().update();
    hero().fsm->currentState = FSM::DOUBLE_JUMPING;
    hero().energy = 200;
    hero().jump();
    EXPECT_EQ(state(), FSM::FLYING_UP);
    EXPECT_DOUBLE_EQ(hero().energy, 200 - tuning().heroFlyMoveEnergyCost);
    EXPECT_EQ(hero().gravityRatio, 1);

    const double needed = tuning().heroGlideHeightRequired;
    for (const auto& [lift, next] :
         {std::pair{needed + 10, FSM::GLIDING}, {needed - 10, FSM::FALLING}}) {
        hero().fsm->currentState = FSM::FLYING_UP;
        // At this speed the upward flight is at its top, so a single update has to choose between
        // glide and fall.
        hero().vy = tuning().heroGlideAtVyMoreThan;
        hero().y = ground - lift;
        hero().updateCollisionPoints();
        hero().update();
        EXPECT_EQ(state(), next) << lift << " px up";
    }

    // Every later beat, from a glide, flies up against less gravity.
    hero().fsm->glide();
    hero().flyUp();
    EXPECT_EQ(state(), FSM::FLYING_UP);
    EXPECT_EQ(hero().gravityRatio, tuning().heroFlyUpGravity);
}

TEST_F(HeroMoves, FlyingIsOfferedHighEnoughWithTheEnergyForADoubleJumpAndAFlight) {
    runOnCourse();
    keepWomanWaiting();
    // The price of a double jump comes on top, because the flight has to be affordable after it.
    const double energy = tuning().heroFlyingAvailableAtEnergy + tuning().heroDoubleJumpEnergyStep;
    const double height = tuning().heroGlideIndicatorAtHeight;
    struct Case {
        double energy, height;
        FSM::State state;
        bool offered;
    };
    // Energy and height count from the limit itself: 0.1 of energy or 1 px less withdraws the
    // offer. A hero already flying or held gets none, however much he has.
    for (const Case& test :
         {Case{energy, height, FSM::DOUBLE_JUMPING, true},
          Case{energy - 0.1, height, FSM::DOUBLE_JUMPING, false},
          Case{energy, height - 1, FSM::DOUBLE_JUMPING, false},
          Case{energy, height, FSM::JUMPING, true}, Case{energy, height, FSM::GLIDING, false},
          Case{energy, height, FSM::FLYING_UP, false},
          Case{energy, height, FSM::CATCHING, false}}) {
        hero().energy = test.energy;
        hero().heightAboveGround = test.height;
        hero().fsm->currentState = test.state;
        EXPECT_EQ(hero().ableToStartFlying(), test.offered)
            << test.energy << " energy, " << test.height << " px, state "
            << static_cast<int>(test.state);
    }
}

TEST_F(HeroMoves, EscapeRunIsOfferedNearTheGroundWithEightTenthsOfTheBar) {
    struct Offers final : HudPort {
        void heroEscapeRun(bool offered) override { last = offered; }
        void enterPause() override {}
        void enterStatusWindow(const std::string& /*text*/) override {}
        void enterTutorialFinished() override {}
        void setWindowsVisible(bool /*visible*/) override {}
        bool last = false;
    } offers;
    struct Case {
        double bar, lift;
        FSM::State state;
        double speedUp;
        bool offered;
    };
    runOnCourse();
    keepWomanWaiting();
    const double full = tuning().heroMaxEnergy;
    const double ground = hero().y;
    // The port is a local object, so the real one is put back at the end. The loop uses no ASSERT,
    // which could leave the test early with the pointer still set.
    HudPort* const hud = std::exchange(ec().hudPort, &offers);
    // Besides the share of the bar, the offer depends on the lift, with a limit between 500 and
    // 560 px, on the state, and on no speed-up being active.
    for (const Case& test :
         {Case{0.8, 0, FSM::RUNNING, 1, true}, Case{0.79, 0, FSM::RUNNING, 1, false},
          Case{0.8, 0, FSM::RUNNING, 1.2, false}, Case{0.8, 500, FSM::JUMPING, 1, true},
          Case{0.8, 560, FSM::JUMPING, 1, false}, Case{0.8, 200, FSM::DOUBLE_JUMPING, 1, true},
          Case{0.8, 200, FSM::FALLING, 1, true}, Case{0.8, 200, FSM::GLIDING, 1, false},
          Case{0.8, 0, FSM::SUPER_RUNNING, 1, false}, Case{0.8, 0, FSM::IDLE, 1, false}}) {
        // Running costs a little energy at each step, before the offer is made.
        hero().energy = test.bar * full + 0.01;
        hero().y = ground - test.lift;
        hero().updateCollisionPoints();
        hero().fsm->currentState = test.state;
        hero().powerUpParams.speedUpMultiplier = test.speedUp;
        // Starts from the wrong answer, so a row passes only if update() really tells the port.
        offers.last = !test.offered;
        hero().update();
        EXPECT_EQ(offers.last, test.offered) << test.bar << " of the bar, " << test.lift
                                             << " px up, state " << static_cast<int>(test.state);
    }
    ec().hudPort = hud;
}

TEST_F(HeroMoves, GlideSinksNoFasterThanItsLimit) {
    runOnCourse();
    keepWomanWaiting();
    // High enough that the glide is still going on when its speed is read.
    hero().y -= 4000;
    hero().fsm->glide();
    advance(1500);
    ASSERT_EQ(state(), FSM::GLIDING);
    // The limit holds at the start of each step, before that step's pull.
    EXPECT_THAT(hero().vy, testing::AllOf(testing::Gt(tuning().heroGlidingMaxVy),
                                          testing::Lt(tuning().heroGlidingMaxVy + 0.5)));
}

TEST_F(HeroMoves, BeatWithoutEnergyDropsTheHeroShieldedAndDeafUntilItLands) {
    runOnCourse();
    keepWomanWaiting();
    takeOff();
    const int& blinks = count(hero(), HeroState::EVENT_BLINK);
    hero().energy = 0;
    tap();

    EXPECT_EQ(state(), FSM::FALLING);
    // The blink, the deafness to taps and the fall come together with the failed beat. Deafness
    // ends at the landing; the shield lasts between 1100 and 1300 ms beyond it.
    EXPECT_EQ(blinks, 1);
    EXPECT_TRUE(hero().disableActions);
    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_FALSE(hero().disableActions);
    advance(1100);
    EXPECT_TRUE(hero().hasRessurectShield);
    advance(200);
    EXPECT_FALSE(hero().hasRessurectShield);
}

TEST_F(HeroMoves, WallStopsTheHeroUntilOneTapWithoutEnergyAndTheWomanClimbsItToo) {
    runOnCourse({11, 12, 24});
    keepWomanWaiting();
    const double heroY = hero().y;
    const double womanY = woman().y;
    ASSERT_TRUE(reaches(FSM::IDLE));
    const double wallX = hero().x;

    hero().energy = 0;
    tap();
    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_GT(hero().x, wallX + 50);
    // The hero now runs on top of the wall, some 506 px above the ground he came from.
    EXPECT_NEAR(hero().y, heroY - 506, 40);

    // Set back before the wall with no waiting left, the woman has to climb it herself to get 600
    // px past it.
    woman().x = wallX - 1000;
    woman().waitTimeDuration = 0;
    ASSERT_TRUE(advanceUntil([&] { return woman().x > wallX + 600; }, 5000));
    EXPECT_LT(woman().y, womanY - 450);
}

TEST_F(HeroMoves, HeroHeldAtAWallStandsStillAfter60Steps) {
    runOnCourse({11, 12, 24});
    keepWomanWaiting();
    int heldSteps = 0;
    for (int step = 0; step < 2000 && !hero().fsm->is(FSM::IDLE); ++step) {
        const double x = hero().x;
        // One frame period and one frame at a time, so that the loop counts single steps.
        host.clock.advance(Engine::FRAME_PERIOD);
        driver().runtime().advanceFrame();
        // A step that moves the hero by a pixel or more starts the count again, so the 60 steps
        // have to be consecutive.
        heldSteps = std::abs(hero().x - x) < 1 ? heldSteps + 1 : 0;
    }
    ASSERT_TRUE(hero().fsm->is(FSM::IDLE));
    EXPECT_EQ(heldSteps, 60);
}

TEST_F(HeroMoves, HeroRunningOffIntoTheAirFallsAfterTenStepsOfDropHigherThan100Px) {
    runOnCourse();
    keepWomanWaiting();
    // Zero steps stands for no fall at all: from 90 px the hero comes down while still running.
    for (const auto& [lift, fallsAfter] : {std::pair{600.0, 10}, {200.0, 10}, {90.0, 0}}) {
        ASSERT_TRUE(reaches(FSM::RUNNING));
        hero().y -= lift;
        // Any value but 3 would do; with 3 the loop would take the hero for landed before its
        // first step.
        hero().vy = 5;
        int steps = 0;
        // Until it falls or, with the speed that a landing gives, lands.
        while (steps < 100 && !hero().fsm->is(FSM::FALLING) && hero().vy != 3) {
            host.clock.advance(Engine::FRAME_PERIOD);
            driver().runtime().advanceFrame();
            ++steps;
        }
        EXPECT_EQ(hero().fsm->is(FSM::FALLING) ? steps : 0, fallsAfter) << lift << " px up";
    }
}

TEST_F(HeroMoves, EscapeRunSpendsTheBarOnAShieldedSprint) {
    runOnCourse();
    keepWomanWaiting();
    hero().energy = tuning().heroMaxEnergy;
    const int dashes = host.audio.timesPlayed("HeroEscapeRun");
    buses().wndToState.heroEscapeRun();
    EXPECT_EQ(hero().energy, 0);
    EXPECT_EQ(host.audio.timesPlayed("HeroEscapeRun"), dashes + 1);

    // A jump does not end the escape run: after landing the hero sprints on.
    tap();
    ASSERT_TRUE(reaches(FSM::ESCAPE_RUN));
    EXPECT_GT(hero().vx, 1.5 * tuning().heroRunVx);
    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_EQ(hero().vx, tuning().heroRunVx);
    // The shield outlives the sprint, but by less than 600 ms.
    EXPECT_TRUE(hero().hasRessurectShield);
    advance(600);
    EXPECT_FALSE(hero().hasRessurectShield);
}

TEST_F(HeroMoves, StrongestClockSlowsTheRunWithoutStoppingIt) {
    runOnCourse();
    hero().powerUpParams.clockPowerup_slowTimeBy = 5;
    hero().powerUpParams.clockPowerup_increaseHeroAbilityBy = 1.5;
    const double x = hero().x;
    advance(1000);

    EXPECT_EQ(state(), FSM::RUNNING);
    // The two effects multiply to 5 * 1.5 = 7.5. The usual 958 px in a second shrink to about 128,
    // which is slow but not a standstill.
    EXPECT_NEAR(hero().x - x, 958 / 7.5, 3);
}

TEST_F(HeroMoves, OneHungerEatsOneSnack) {
    runOnCourse();
    gsc().powerUp->addPowerUp(PowerUp::SNACK_ID);
    // The second snack is there to show that it stays uneaten.
    gsc().powerUp->addPowerUp(PowerUp::SNACK_ID);
    hero().energy = 0;
    advance(1000);

    EXPECT_EQ(stats().snacksEaten, 1);
    EXPECT_NEAR(hero().energy, 250, 1);
}

TEST_F(HeroMoves, LandingWithUnderAQuarterOfTheFlyingEnergyEatsASnack) {
    runOnCourse();
    keepWomanWaiting();
    gsc().powerUp->addPowerUp(PowerUp::SNACK_ID);
    const double quarter = 0.25 * tuning().heroFlyingAvailableAtEnergy;
    // The landing decides, not the energy alone: the jump comes after the value is set. The row
    // that must not eat goes first, since the count runs on and there is one snack.
    for (const auto& [energy, snacks] : {std::pair{quarter + 1, 0}, {quarter - 1, 1}}) {
        hero().energy = energy;
        tap();
        ASSERT_TRUE(reaches(FSM::RUNNING));
        EXPECT_EQ(stats().snacksEaten, snacks) << energy;
        advance(500);
    }
}

TEST_F(HeroMoves, NextRunInheritsNothingFromAFlightOrAnEscapeLeftUnfinished) {
    runOnCourse();
    // Leaves behind as much as possible: an escape run, a flight, a hit in the air and a glide
    // waiting to start.
    buses().wndToState.heroEscapeRun();
    takeOff();
    hero().machine().hitByAirObstacle();
    hero().startGlidingImmidiately = true;

    // A new run on the same engine and hero, so whatever is not reset would carry over.
    c().engine->init();
    c().engine->go();
    hero().jump();
    ASSERT_TRUE(reaches(FSM::RUNNING));

    // A full jump, from the height of the woman's hands.
    EXPECT_NEAR(stats().jumpHighest, 200 + 512, 12);
    EXPECT_EQ(stats().flightsMade, 0);
    EXPECT_EQ(stats().flightLongest, 0);
    EXPECT_FALSE(hero().hasRessurectShield);
    EXPECT_FALSE(hero().escapeRunOn());
}

} // namespace
} // namespace qv
