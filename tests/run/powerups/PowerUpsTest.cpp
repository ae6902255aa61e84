/*
 * Plays power-ups on a test course in simulated time and checks what they do to the hero, the
 * clock and the player's stock. Pick-ups enter through the run's stats, while jabs are added to
 * and used from the run's PowerUpCollection. The effect is then read from the hero's modifiers,
 * and its end from isActive() turning false. The second fixture adds the banana, which is drawn
 * when the woman comes up behind the hero, and runs its tests on two screen widths.
 */
#include "app/content/CollectableEntry.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/layouts/LayoutsManager.h"
#include "progress/MainModel.h"
#include "run/ports/CameraPort.h"
#include "run/powerups/PowerUpCollection.h"
#include "support/CourseTest.h"

namespace qv {
namespace {

class PowerUps : public CourseTest {
protected:
    using CourseTest::CourseTest;

    // The woman is kept waiting because she would otherwise catch an idle hero during the long
    // advances and end the effect being timed.
    void runAlone() {
        runOnCourse();
        keepWomanWaiting();
    }

    PowerUpCollection& powerUps() { return *gsc().powerUp; }
    HeroPowerUpParams& modifiers() { return hero().powerUpParams; }
    int stockOf(int id) { return player().powerUps.getPowerUpCount(id); }

    // Grabs the content entry directly instead of running the hero into it, so the effect starts
    // at this exact moment wherever the course has its pick-ups.
    void pickUp(const std::string& id) { stats().grab(*c().cnt->cntCollectables->getById(id)); }
    void useJab(int id) {
        powerUps().addPowerUp(id);
        powerUps().usePowerUp(id);
    }
    // Gives the time left from this call, not the whole duration, so whatever a test has already
    // advanced must be taken off the expected value. It also serves as a plain wait where the
    // result is ignored.
    Millis timeUntilEndOf(int id) {
        const Millis from = c().now;
        EXPECT_TRUE(advanceUntil([&] { return !powerUps().isActive(id); }, 100'000));
        return c().now - from;
    }
    // Moves the game on by a second, which is also taken from any power-up that is running.
    double pixelsInOneSecond() {
        const double from = hero().x;
        advance(1000);
        return hero().x - from;
    }
};

TEST_F(PowerUps, PickUpsActForTheirLevelsDurationAndASecondOneAddsAnother) {
    runAlone();
    player().powerUpLevels[PowerUp::MAGNET_ID] = 3;
    pickUp("magness");
    advance(1000);
    // The second grab comes 1000 ms into the first, and level 3 gives 20,000 ms, so 2 * 20,000 -
    // 1000 = 39,000 ms remain. Only the time adds up: the distance stays at 1000.
    pickUp("magness");
    EXPECT_EQ(modifiers().magnetDistance, 1000);
    EXPECT_NEAR(timeUntilEndOf(PowerUp::MAGNET_ID), 2 * 20'000 - 1000, 40);
    EXPECT_EQ(modifiers().magnetDistance, 0);

    // A level beyond the table, as a save from another version may hold, counts as the top one.
    player().powerUpLevels[PowerUp::WORM_ID] = 9;
    // Starts from zero, and no time passes before the check, so the 25 is exactly what the food
    // gave under the worm.
    hero().energy = 0;
    pickUp("worm");
    pickUp("Zboze");
    EXPECT_EQ(hero().energy, 25);
    EXPECT_NEAR(timeUntilEndOf(PowerUp::WORM_ID), 40'000, 40);
    EXPECT_EQ(modifiers().wormMultiplier, 1);

    // The first coin falls within the doubling and counts 2, the second comes after its end and
    // counts 1, which makes 3.
    const int coins = stats().coins;
    pickUp("coins");
    pickUp("Moneta");
    EXPECT_NEAR(timeUntilEndOf(PowerUp::DOUBLECOINS_ID), 12'000, 40);
    pickUp("Moneta");
    EXPECT_EQ(stats().coins - coins, 3);
}

// Each bite is 5% of what is missing from 250, but at least 1: 12.5, then 11.875 and so on. After
// 50 bites about 19.2 is missing, and 5% of that is below 1, so 19 bites of 1 and a last one of
// about 0.2 bring the count to 70.
TEST_F(PowerUps, SnackFeedsAShareOfWhatIsLeftAtEachStepAndTheLastCrumbsOneByOne) {
    runAlone();
    hero().energy = 0;
    useJab(PowerUp::SNACK_ID);
    std::vector<double> bites;
    // The limit on the count ends the loop even if the snack never does.
    while (powerUps().isActive(PowerUp::SNACK_ID) && bites.size() < 1000) {
        const double before = hero().energy;
        // Updates the collection alone, without a frame of the game, so the difference in energy
        // is the snack's and nothing else's.
        powerUps().update();
        bites.push_back(hero().energy - before);
    }

    EXPECT_EQ(bites.size(), 70u);
    EXPECT_DOUBLE_EQ(bites.front(), 12.5);
    EXPECT_DOUBLE_EQ(bites[1], 0.05 * (250 - 12.5));
    // The last bite is only the remainder, so the one before it shows the minimum of 1.
    EXPECT_DOUBLE_EQ(bites[bites.size() - 2], 1);
    EXPECT_DOUBLE_EQ(hero().energy, 250);
}

TEST_F(PowerUps, SpeedUpWinsGroundAndOnlyTheBatteryOutlastsADaze) {
    runAlone();
    const double plain = pixelsInOneSecond();
    pickUp("speedUp");
    EXPECT_NEAR(pixelsInOneSecond() / plain, 1.2, 0.03);
    // The measurement above used up 1000 of the 2200 ms.
    EXPECT_NEAR(timeUntilEndOf(PowerUp::SPEEDUP_ID), 1200, 40);
    EXPECT_NEAR(pixelsInOneSecond() / plain, 1, 0.03);

    pickUp("speedUp");
    pickUp("battery");
    hero().energy = 0;
    runInto("Grabie", FSM::HIT_BY_RAKE);
    // The daze ends the speed-up at once, while the battery goes on feeding the hero, as the
    // energy below shows.
    EXPECT_EQ(modifiers().speedUpMultiplier, 1);
    timeUntilEndOf(PowerUp::BATTERY_ID);
    EXPECT_NEAR(hero().energy, 86, 4);
    EXPECT_EQ(modifiers().batteryMultiplier, 0);

    // A new speed-up gets its full 2200 ms, with nothing carried over from the one that the daze
    // cut short.
    pickUp("speedUp");
    EXPECT_NEAR(timeUntilEndOf(PowerUp::SPEEDUP_ID), 2200, 40);
}

TEST_F(PowerUps, SpeedUpThatEndsInTheAirSlowsTheHeroAtOnce) {
    runAlone();
    pickUp("speedUp");
    // Leaves about 200 of the 2200 ms, so the speed-up ends within the 300 ms after the tap, while
    // the hero is still in the air.
    advance(2000);
    tap();
    ASSERT_EQ(state(), FSM::JUMPING);
    EXPECT_GT(hero().vx, tuning().heroRunVx);
    advance(300);
    ASSERT_FALSE(powerUps().isActive(PowerUp::SPEEDUP_ID));
    EXPECT_EQ(state(), FSM::JUMPING);
    EXPECT_EQ(hero().vx, tuning().heroRunVx);
}

TEST_F(PowerUps, TwoClocksWaitBehindOneButtonAndThenSlowTheRunTwiceAsLong) {
    runAlone();
    // A live counter, taken before the first pick-up so that the button's first appearance is
    // included.
    const int& buttonChanges =
        count(buses().stateToWnd, GameStateToWndMediator::CLOCK_POWERUP_AVAILABLE);
    pickUp("clock");
    pickUp("clock");
    advance(15'000);
    const double plain = pixelsInOneSecond();
    EXPECT_EQ(buttonChanges, 1);

    buses().wndToState.clockPowerUpTrig();
    buses().wndToState.clockPowerUpTrig();
    // The slow motion eases in by half a percent of what is left at each step.
    hero().dizzyReleaseAfter = 10'000;
    advance(1000);
    // dizzyReleaseAfter goes down by one at each step, so its loss from 10,000 gives the number of
    // steps made.
    const double steps = 10'000 - hero().dizzyReleaseAfter;
    // The factor starts at 1 and the 0.8 still missing to 1.8 shrinks by 0.995 a step: 1.004 after
    // the first.
    EXPECT_NEAR(modifiers().clockPowerup_slowTimeBy, 1.8 - 0.8 * std::pow(0.995, steps), 1e-9);
    advance(9000);
    EXPECT_NEAR(plain / pixelsInOneSecond(), 1.8, 0.08);
    EXPECT_NEAR(timeUntilEndOf(PowerUp::SLOWMOTION_ID), 1000 + 650, 80);
    EXPECT_EQ(modifiers().clockPowerup_slowTimeBy, 1);
    EXPECT_EQ(stats().slowMotionPerformed, 1);
}

TEST_F(PowerUps, TornadoShootsTheHeroIntoAGlideWithTheEnergyToFlyOn) {
    runAlone();
    hero().energy = 0;
    powerUps().addPowerUp(PowerUp::TORNADO_ID);
    powerUps().addPowerUp(PowerUp::BANANA_ID);
    powerUps().useOnStartPowerUps();
    // Only the tornado goes off at the start; the banana stays for when the woman is near.
    EXPECT_TRUE(powerUps().hasPowerUp(PowerUp::BANANA_ID));
    // The spin sets off at a tenth of its top speed.
    const double topSpeed =
        c().cnt->cntPowerUp->getById(PowerUp::TORNADO_ID)->tornadoAnimVxInMs.front();
    EXPECT_DOUBLE_EQ(hero().vx, 0.1 * topSpeed);

    // Not even the woman, right beside it, can take hold of a spinning hero.
    woman().waitTimeDuration = 0;
    woman().x = hero().x;
    advance(2000);
    EXPECT_EQ(state(), FSM::TORNADO);
    // Together with the 2000 ms above, this puts the length of the spin between 2000 and 2150 ms.
    ASSERT_TRUE(reaches(FSM::BULLET, 150));
    ASSERT_TRUE(reaches(FSM::GLIDING));
    EXPECT_GT(hero().heightAboveGround, 3000);
    EXPECT_GE(hero().energy, 150);
    EXPECT_FALSE(powerUps().isActive(PowerUp::TORNADO_ID));
}

TEST_F(PowerUps, TrapHoldsThroughATornadoOrAThrowUntilAnExtraLife) {
    runAlone();
    for (const int jab : {PowerUp::TORNADO_ID, PowerUp::BANANA_ID}) {
        SCOPED_TRACE(jab);
        // Lets the shield from the previous pass's extra life run out, as it would keep the next
        // trap from holding.
        advance(tuning().ressurectShieldTime);
        useJab(jab);
        advance(20);
        runInto("Pulapka", FSM::TRAPPED, 400);
        const double x = hero().x;
        // Longer than the tornado's spin, so its end falls within this wait and must not set the
        // hero free.
        advance(2500);
        EXPECT_EQ(state(), FSM::TRAPPED);
        EXPECT_EQ(hero().x, x);

        useJab(PowerUp::RESSURECT_ID);
        EXPECT_TRUE(reaches(FSM::RUNNING));
        EXPECT_TRUE(woman().isAwaiting);
    }
    EXPECT_EQ(stats().secondChanceTimes, 2);
}

TEST_F(PowerUps, EscapeRunThatRunsOutDuringAThrowDoesNotGoOnForEver) {
    runAlone();
    buses().wndToState.heroEscapeRun();
    // Leaves 200 ms of the escape run, so that it ends while the banana is being thrown.
    advance(tuning().heroEscapeRunDuration - 200);
    useJab(PowerUp::BANANA_ID);
    advance(700);
    tap();
    advance(1000);

    EXPECT_EQ(state(), FSM::RUNNING);
    EXPECT_EQ(hero().vx, tuning().heroRunVx);
}

TEST_F(PowerUps, SpeedUpTakenDuringAThrowOutlastsTheNextJump) {
    runAlone();
    useJab(PowerUp::BANANA_ID);
    advance(400);
    pickUp("speedUp");
    advance(200);
    tap();
    ASSERT_TRUE(reaches(FSM::SUPER_RUNNING));
    EXPECT_GT(hero().vx, tuning().heroRunVx);
}

TEST_F(PowerUps, NextRunHearsNothingOfAnArmedClockATornadoOrAGrenade) {
    runAlone();
    pickUp("clock");
    useJab(PowerUp::TORNADO_ID);
    useJab(PowerUp::GRANADE_ID);
    // Sets up the next run while the clock is armed and the tornado is under way; neither may
    // reach the new hero.
    c().engine->init();
    hero().isVisible = true;
    buses().wndToState.clockPowerUpTrig();
    advance(3000);

    EXPECT_EQ(state(), FSM::IDLE);
    EXPECT_EQ(hero().vx, 0);
    EXPECT_EQ(stats().slowMotionPerformed, 0);
}

TEST_F(PowerUps, UnusedJabsGoBackExactlyOnceHoweverTheRunEnds) {
    runAlone();
    const auto takeTwoOfThree = [&] {
        // Adding through the bus takes the jab out of the player's stock: of three, two go into
        // the run and one stays.
        buses().wndToState.addPowerUp(PowerUp::MASK_ID);
        buses().wndToState.addPowerUp(PowerUp::MASK_ID);
        EXPECT_EQ(stockOf(PowerUp::MASK_ID), 1);
    };
    for (int bought = 0; bought < 3; ++bought) {
        player().powerUps.addPowerUp(PowerUp::MASK_ID);
    }

    takeTwoOfThree();
    buses().stateToWnd.gameOver();
    EXPECT_EQ(stockOf(PowerUp::MASK_ID), 3);
    c().engine->finish();
    // The game over has already given both back, so neither finishing nor reclaiming may add a
    // fourth.
    buses().wndToState.reclaimPowerUp(PowerUp::MASK_ID);
    EXPECT_EQ(stockOf(PowerUp::MASK_ID), 3);

    takeTwoOfThree();
    c().mainModel->saveBeforeExit();
    restart();
    EXPECT_EQ(stockOf(PowerUp::MASK_ID), 3);
}

TEST_F(PowerUps, QuotedLevelIsTheOneThatUnlocksEachKind) {
    boot(veteran());
    for (const auto& [id, entry] : c().cnt->cntPowerUp->entries) {
        if (id != PowerUp::RESSURECT_ID) {
            // A power-up may be announced as a jab or as a collectable, so both lists for its
            // level are searched together.
            auto unlocked = c().cnt->cntLevelUp->getNewJABs(entry.minLevel);
            std::ranges::copy(c().cnt->cntLevelUp->getNewCollectables(entry.minLevel),
                              std::back_inserter(unlocked));
            EXPECT_THAT(unlocked, testing::Contains(entry.name));
        }
    }
}

TEST_F(PowerUps, PickUpWhoseActionTheGameLacksIsNamedAndChangesNothing) {
    patchContent(host, "powerUp.json", R"({"3": {"action": "wriggle"}})");
    runAlone();
    // Empties the list of errors first, so that the check at the end sees only what the pick-up
    // reported.
    takeErrors();
    pickUp("worm");
    EXPECT_FALSE(powerUps().isActive(PowerUp::WORM_ID));
    EXPECT_EQ(modifiers().wormMultiplier, 1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre("No power up found for action: wriggle"));
}

/// The parameter is the width of a screen 720 high: the narrower, the less shows behind the hero.
class Banana : public PowerUps, public testing::WithParamInterface<int> {
protected:
    Banana() : PowerUps({.screenWidth = GetParam()}) {}

    // Starts her 780 px behind, just outside the range in which a banana is drawn, so that she
    // runs into it herself. Her height is reset because she may have fallen while waiting.
    bool fellsHer() {
        powerUps().addPowerUp(PowerUp::BANANA_ID);
        woman().waitTimeDuration = 0;
        woman().x = hero().x - 780;
        woman().y = woman().starty;
        return advanceUntil([&] { return woman().fsm->is(FSM::SLIDING); }, 4000);
    }
    double viewBehindHero() { return hero().x - ec().cameraPort->getVisibleArea().left(); }
};

TEST_P(Banana, FellsTheWomanAndOnlyTheFirstSlowsTimeEvenIfSheGetsUpEarly) {
    runAlone();
    advance(8000);
    const double normalDivider = c().engine->physicsDivider();
    const double normalView = viewBehindHero();

    ASSERT_TRUE(fellsHer());
    EXPECT_GT(c().engine->physicsDivider(), normalDivider);
    // Gets her up before the slide is over; the slow time must still last as long as the banana,
    // 2000 ms.
    woman().jump();
    EXPECT_NEAR(timeUntilEndOf(PowerUp::BANANA_ID), 2000, 40);
    EXPECT_EQ(c().engine->physicsDivider(), normalDivider);
    // Puts her far back, so that she neither catches the hero nor comes into range while the view
    // returns.
    woman().x -= 1000;
    advance(1500);
    EXPECT_NEAR(viewBehindHero(), normalView, 15);

    ASSERT_TRUE(fellsHer());
    EXPECT_EQ(c().engine->physicsDivider(), normalDivider);
    timeUntilEndOf(PowerUp::BANANA_ID);
    EXPECT_TRUE(woman().fsm->is(FSM::RUNNING));
    EXPECT_GT(hero().x - woman().x, 2400);
    EXPECT_EQ(stats().bananasThrown, 2);
}

TEST_P(Banana, FirstSlideTurnsTheViewBackByAFifthOfTheScreen) {
    runAlone();
    advance(8000);
    const double normalView = viewBehindHero();
    ASSERT_TRUE(fellsHer());
    // Still within the banana's 2000 ms, so the view is measured while it is turned back.
    advance(1500);
    const double fifth = c().layouts->stageWidth() / 5;
    EXPECT_THAT(viewBehindHero() - normalView,
                testing::AllOf(testing::Gt(0.8 * fifth), testing::Lt(fifth)));
}

INSTANTIATE_TEST_SUITE_P(Screens, Banana, testing::Values(960, 1280));

} // namespace
} // namespace qv
