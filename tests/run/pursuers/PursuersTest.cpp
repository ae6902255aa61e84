/*
 * Tests those who chase the hero: the woman, whose catch ends the run, and the boys and foxes, who
 * only hold him for a while. Some tests play the course in simulated time until a state is
 * reached. Others force states and positions and call a single update(), which pins a limit down
 * to the pixel. The boy and fox fixture patches the world before the course starts and keeps the
 * woman waiting, so that only they act. Where chance decides, the test sets the chances or fixes
 * the draw.
 */
#include "app/layouts/LayoutsManager.h"
#include "progress/MainModel.h"
#include "run/ports/CameraPort.h"
#include "run/powerups/PowerUpCollection.h"
#include "run/pursuers/NpcInteractions.h"
#include "screens/WindowsManager.h"
#include "support/ContentPatch.h"
#include "support/CourseTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

class Woman : public CourseTest {
protected:
    /// Ends her wait with her running this far behind the hero.
    void letHerLoose(double behind) {
        // The wait is cut to zero and she is moved before any time passes, so she starts running
        // from the given distance. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        woman().waitTimeDuration = 0;
        woman().x = hero().x - behind;
        ASSERT_TRUE(advanceUntil([&] { return woman().fsm->is(FSM::RUNNING); }, 100));
    }
};

TEST_F(Woman, WaitsOnlyInTheForegroundThenRunsDownAHeroThatDoesNothing) {
    runOnCourse();
    EXPECT_TRUE(woman().fsm->is(FSM::FAILURE));

    driver().setActive(false);
    // A minute in the background, which must not use up her wait: she is still waiting after the
    // game is resumed.
    host.clock.advance(60'000);
    driver().setActive(true);
    advance(1000);
    tapPicture(UiTexturesEnum::RESUME_IMG);
    ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }));
    advance(100);
    EXPECT_TRUE(woman().isAwaiting);
    ASSERT_TRUE(advanceUntil([&] { return !woman().isAwaiting; }, woman().tuning.waitTime));
    EXPECT_FALSE(woman().isVisible);

    // She falls behind the laid ground, and must come back on top of it.
    const double lead = static_cast<double>(woman().tuning.waitTime) * tuning().heroRunVx;
    // The hero's lead divided by the difference in speed. With a hero at 1 px/ms, the woman at
    // 1.25 and a wait of 10,000 ms, the lead would be 10,000 px and the chase 40,000 ms. The check
    // below allows twice that.
    const auto chase = static_cast<Millis>(lead / (woman().tuning.runVx - tuning().heroRunVx));
    ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC, 2 * chase));
    EXPECT_TRUE(woman().fsm->is(FSM::CATCHING));
    // The catch happens at the edge of her reach of 100 px, give or take what a step covers.
    EXPECT_NEAR(player().npcToHeroDistance, 100, 3);
    EXPECT_NEAR(woman().y + woman().sizeY, hero().y + hero().sizeY, 20);
}

TEST_F(Woman, CatchesWithinHerReachOnlyWhenBothAreInTheirStates) {
    // Positive values put her to the left of the hero and lower than him, since y grows downwards.
    struct Case {
        double behind, below;
        FSM::State hers, heros;
        bool awaiting, caught;
    };
    // Both limits are inclusive: 100 px behind catches and 101 does not, and 300 px above or below
    // catches while 301 does not. The other rows keep her well within reach and vary the states,
    // to show which of them prevent a catch.
    const Case cases[] = {
        {100, 0, FSM::RUNNING, FSM::RUNNING, false, true},
        {101, 0, FSM::RUNNING, FSM::RUNNING, false, false},
        {0, 0, FSM::RUNNING, FSM::RUNNING, false, true},
        {50, 300, FSM::RUNNING, FSM::RUNNING, false, true},
        {50, -300, FSM::RUNNING, FSM::RUNNING, false, true},
        {50, 301, FSM::RUNNING, FSM::RUNNING, false, false},
        {50, -301, FSM::RUNNING, FSM::RUNNING, false, false},
        {50, 0, FSM::IDLE, FSM::RUNNING, false, true},
        {50, 0, FSM::JUMPING, FSM::RUNNING, false, false},
        {50, 0, FSM::SLIDING, FSM::RUNNING, false, false},
        {50, 0, FSM::RUNNING, FSM::CATCHING, false, true},
        {50, 0, FSM::RUNNING, FSM::JUMPING, false, true},
        {50, 0, FSM::RUNNING, FSM::TORNADO, false, false},
        {50, 0, FSM::RUNNING, FSM::RUNNING, true, false},
    };
    runOnCourse();
    keepWomanWaiting();
    for (const Case& test : cases) {
        // States are assigned without a transition, so each case starts afresh even after one that
        // ended in a catch.
        hero().fsm->currentState = test.heros;
        woman().isAwaiting = test.awaiting;
        woman().fsm->currentState = test.hers;
        // Clears the speed left by the case before, which could carry her over a limit that is
        // only 1 px wide.
        woman().vx = 0;
        woman().x = hero().x - test.behind;
        woman().y = hero().y + test.below;
        woman().update();
        EXPECT_EQ(hero().fsm->is(FSM::CATCHING_BY_PRIM_NPC), test.caught)
            << test.behind << " px behind, " << test.below << " px below, her state "
            << static_cast<int>(test.hers) << ", the hero's " << static_cast<int>(test.heros)
            << (test.awaiting ? ", waiting" : "");
    }
}

TEST_F(Woman, DrawsABananaOnlyWhenSheComesIntoThrowingRangeOfARunner) {
    struct Case {
        double behind, above;
        FSM::State heros;
        bool thrown;
    };
    // The range is open at 200 px and closed at 750. She must be less than 600 px above the hero,
    // while 900 px below him still counts. A hero who is in the air draws nothing, even within
    // range.
    const Case cases[] = {
        {200, 0, FSM::RUNNING, false},   {201, 0, FSM::RUNNING, true},
        {750, 0, FSM::RUNNING, true},    {751, 0, FSM::RUNNING, false},
        {400, 599, FSM::RUNNING, true},  {400, 600, FSM::RUNNING, false},
        {400, -900, FSM::RUNNING, true}, {400, 0, FSM::WALKING, true},
        {400, 0, FSM::ESCAPE_RUN, true}, {400, 0, FSM::SUPER_RUNNING, true},
        {400, 0, FSM::JUMPING, false},   {400, 0, FSM::GLIDING, false},
    };
    runOnCourse();
    keepWomanWaiting();
    woman().isAwaiting = false;
    gsc().powerUp->addPowerUp(PowerUp::BANANA_ID);
    const auto herUpdateAt = [&](double behind, double above) {
        woman().fsm->currentState = FSM::RUNNING;
        woman().vx = 0;
        woman().x = hero().x - behind;
        woman().y = hero().y - above;
        woman().update();
    };
    for (const Case& test : cases) {
        hero().fsm->currentState = FSM::RUNNING;
        // Takes her out of range first, because a banana is drawn only on coming in. Without this
        // step, a case that follows another one in range would prove nothing.
        herUpdateAt(1000, 0);
        hero().fsm->currentState = test.heros;
        herUpdateAt(test.behind, test.above);
        EXPECT_EQ(!gsc().powerUp->hasPowerUp(PowerUp::BANANA_ID), test.thrown)
            << test.behind << " px behind, " << test.above << " px above, the hero's state "
            << static_cast<int>(test.heros);
        // Replaces the banana that was drawn, so that the next case has one to draw.
        if (test.thrown) {
            gsc().powerUp->addPowerUp(PowerUp::BANANA_ID);
        }
    }

    // One banana for each time she comes into range.
    gsc().powerUp->addPowerUp(PowerUp::BANANA_ID);
    hero().fsm->currentState = FSM::RUNNING;
    herUpdateAt(400, 0);
    herUpdateAt(300, 0);
    // The last case drew none, so two bananas were held before these updates. Being in range twice
    // in a row may not use up both.
    EXPECT_TRUE(gsc().powerUp->hasPowerUp(PowerUp::BANANA_ID));
}

TEST_F(Woman, LeavesTheTimeInTheBackgroundOutOfHerWait) {
    runOnCourse();
    // Starts her wait anew, at the same moment from which the test measures.
    woman().gameStart();
    const Millis start = c().now;
    advance(1000);
    driver().setActive(false);
    host.clock.advance(10'000);
    driver().setActive(true);
    // The pause that opens on coming back counts, as any pause does.
    advance(1000);
    tapPicture(UiTexturesEnum::RESUME_IMG);
    ASSERT_TRUE(advanceUntil([&] { return !woman().isAwaiting; }, woman().tuning.waitTime));
    // The clock also counts the 10,000 ms in the background, so they are added to her wait. The
    // second spent in the pause is not, since it belongs to the wait.
    EXPECT_NEAR(c().now - start, woman().tuning.waitTime + 10'000, 50);
}

TEST_F(Woman, WaitsAndThenChasesAgainWhenAnEndedRunIsRevived) {
    runOnCourse();
    letHerLoose(150);
    ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC));
    // Ends the run with her holding the hero; releasing him below is what revives it.
    stats().timeEnd();
    advance(2000);
    hero().releaseHero();

    // Her wait counts in full from the release: 100 ms before its end she still waits, and 100 ms
    // after it she does not.
    advance(woman().tuning.waitTime - 100);
    EXPECT_TRUE(woman().isAwaiting);
    advance(200);
    EXPECT_FALSE(woman().isAwaiting);
}

TEST_F(Woman, RepeatsAJumpWhereTheHeroMadeItButNotADoubleJump) {
    runOnCourse();
    letHerLoose(600);
    tap();
    const double takeOff = hero().x;
    ASSERT_TRUE(advanceUntil([&] { return woman().fsm->is(FSM::JUMPING); }, 1500));
    EXPECT_NEAR(woman().x, takeOff, 60);

    // Lets her land first, so that a later jump of hers could only answer the hero's second
    // take-off.
    ASSERT_TRUE(advanceUntil([&] { return woman().fsm->is(FSM::RUNNING); }, 1500));
    tap();
    advance(200);
    tap();
    ASSERT_TRUE(reaches(FSM::DOUBLE_JUMPING, 100));
    // The same 1500 ms were enough for her to reach the take-off point of the single jump.
    EXPECT_FALSE(advanceUntil([&] { return woman().fsm->is(FSM::JUMPING); }, 1500));
}

TEST_F(Woman, JumpsWithin15PxOfWhereTheHeroJumped) {
    runOnCourse();
    letHerLoose(600);
    // Jumps directly instead of by a tap, so that the position read next is exactly where the hero
    // took off.
    hero().jump();
    const double takeOff = hero().x;
    // One step a frame, so that she is seen where she decided to jump.
    for (int step = 0; step < 1000 && !woman().fsm->is(FSM::JUMPING); ++step) {
        host.clock.advance(Engine::FRAME_PERIOD);
        driver().runtime().advanceFrame();
    }
    ASSERT_TRUE(woman().fsm->is(FSM::JUMPING));
    // She must jump short of the hero's take-off point, by less than 15 px, and not at it or
    // beyond.
    EXPECT_THAT(takeOff - woman().x, testing::AllOf(testing::Lt(15), testing::Gt(0)));
}

TEST_F(Woman, ClearsTheWallWithoutStoppingWhileTheHeroFlies) {
    runOnCourse({11, 12, 24});
    keepWomanWaiting();
    const double lowY = woman().y;
    // The wall stops the hero, so his position now marks where it stands.
    ASSERT_TRUE(reaches(FSM::IDLE));
    const double wallX = hero().x;

    // Lifts the hero over the wall and lets him glide on, so that the ground and the view move
    // ahead while she is still on her way.
    hero().y -= 1500;
    hero().fsm->glide();
    // Kept waiting where the run began, she has fallen through the ground that the view left
    // behind; she comes back on the level ground before the wall.
    woman().y = lowY;
    woman().vy = 0;
    letHerLoose(700);
    // Ends either when she is well past the wall or when it has stopped her; the check for IDLE
    // then tells the two apart.
    ASSERT_TRUE(
        advanceUntil([&] { return woman().x > wallX + 400 || woman().fsm->is(FSM::IDLE); }, 2000));
    EXPECT_FALSE(woman().fsm->is(FSM::IDLE));
    EXPECT_LT(woman().y, lowY - 450);

    // The wall's block is long back in its pool, and the list still knows where it stood.
    advance(8000);
    ASSERT_EQ(gsc().npcInteractions->getElementsCount(), 1);
    EXPECT_NEAR(gsc().npcInteractions->getElementByIdx(0)->x, wallX, 100);
}

TEST_F(Woman, RunsOnAtFullSpeedAfterAJumpBehindTheLaidGround) {
    runOnCourse();
    // So far back that there is no ground laid under her, yet the jump must end in running at her
    // full speed.
    letHerLoose(8000);
    woman().jump();
    ASSERT_TRUE(advanceUntil([&] { return woman().fsm->is(FSM::RUNNING); }, 1500));
    EXPECT_EQ(woman().vx, woman().tuning.runVx);
}

TEST_F(Woman, CatchesAHeroHeldByATrapOrFireAndTheRunEndsOnce) {
    const struct {
        const char* obstacle;
        FSM::State held;
        bool endsTheRun;
        double behind;
    } cases[] = {
        {"Pulapka", FSM::TRAPPED, false, 1500},
        {"Ognisko", FSM::IN_FIRE, false, 1500},
        // Where the trap ends the run, it also stops her; set loose again, she catches the hero.
        {"Pulapka", FSM::TRAPPED, true, 150},
    };
    for (const auto& [obstacle, held, endsTheRun, behind] : cases) {
        SCOPED_TRACE(testing::Message() << obstacle << (endsTheRun ? " ending the run" : ""));
        // Writes the setting in both cases, since a later pass would otherwise keep the value of
        // the one before.
        patchContent(host, "defaultValues.json",
                     endsTheRun ? R"({"obstacleMakesGameOver": 1})"
                                : R"({"obstacleMakesGameOver": 0})");
        runOnCourse();
        keepWomanWaiting();
        // Counted from before the obstacle, so a game over from the trap and another from the
        // catch would both show.
        const int& gameOvers = count(buses().stateToWnd, GameStateToWndMediator::GAME_OVER);
        runInto(obstacle, held);
        // Her reach is 100 px, so from 150 px she has only 50 px to gain on the held hero.
        letHerLoose(behind);

        ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC, 10'000));
        waitFor("GAME RESULTS");
        // Goes on well after the results are shown, to catch a second game over that comes late.
        advance(10'000);
        EXPECT_EQ(gameOvers, 1);
    }
}

class BoyAndFox : public CourseTest {
protected:
    // The ratio decides whether boys run in from the left or stand waiting ahead. Only 1 and 0 are
    // used, so the kind is not left to chance.
    void run(double fromLeftRatio) {
        patchContent(host, "worlds.json",
                     R"({"1": {"npcSuccessRatio": 1, "npcAppearFromLeftRatio": )" +
                         std::to_string(fromLeftRatio) + "}}");
        runOnCourse();
        keepWomanWaiting();
        // Boys enter at the ends of the ground, which is longer until the start blocks are gone.
        advance(6000);
    }
    void runWithChasingBoys() { run(1); }
    void runWithWaitingBoys() { run(0); }

    NpcCollection& npcs() { return *gsc().npcs; }

    NpcSecondaryState& fox() {
        const double x = hero().x + 3000;
        // Makes the fox certain for this one bush and then takes all chances away, so that no
        // further pursuer is drawn during the test. The new fox is the last of the active ones.
        npcs().setChances(0, 1);
        EXPECT_TRUE(npcs().createNpcInBush(x, hero().y + hero().sizeY + 56, 90, -40));
        npcs().setChances(0, 0);
        return *npcs().activeNpcs.back();
    }

    bool becomes(const NpcState& npc, FSM::State wanted) {
        return advanceUntil([&] { return npc.fsm->is(wanted); }, 10'000);
    }
    bool allLeave() {
        return advanceUntil([&] { return npcs().activeNpcs.empty(); }, 5000);
    }
};

TEST_F(BoyAndFox, ChasingBoySprintsAndHoldsARunnerButMissesAJumper) {
    runWithChasingBoys();
    NpcSecondaryState* boy = npcs().putRandomNpc();
    ASSERT_TRUE(becomes(*boy, FSM::PREPARING_TO_ATTACK));
    ASSERT_TRUE(reaches(FSM::CATCHING, 2000));
    EXPECT_TRUE(boy->fsm->is(FSM::CATCHING));
    // The hold ends by itself after heroCaughtPeriod, and the hero runs on.
    ASSERT_TRUE(reaches(FSM::RUNNING, tuning().heroCaughtPeriod + 100));
    ASSERT_TRUE(allLeave());

    boy = npcs().putRandomNpc();
    // Waits until the boy is about to strike, so that the tap takes the hero off the ground just
    // in time.
    ASSERT_TRUE(advanceUntil([&] { return hero().x - boy->x < 110; }));
    tap();
    EXPECT_FALSE(reaches(FSM::CATCHING, 1500));
    // He did strike and missed, which is different from never having reached the hero.
    EXPECT_TRUE(boy->didAttackHero);
    EXPECT_TRUE(allLeave());
}

TEST_F(BoyAndFox, WatchOutIsShownOnlyForAChasingBoyWhoEntersJustLeftOfTheView) {
    // The boy is 155 px wide: 50 px to the left of the view is within his own width and brings the
    // sign, 200 px is not and brings none.
    const struct {
        const char* boy;
        double fromLeftRatio;
        /// How far his right edge lies left of the view; NaN where he enters on the oldest block.
        double leftOfView;
        int warnings;
    } cases[] = {
        {"chasing, just left of the view", 1, 50, 1},
        {"chasing, well over his width left of the view", 1, 200, 0},
        {"waiting, just left of the view", 0, 50, 0},
        // He runs into the view later, and the sign would come too late to help.
        {"chasing, from the oldest block", 1, NAN, 0},
    };
    for (const auto& [kind, fromLeftRatio, leftOfView, expected] : cases) {
        SCOPED_TRACE(kind);
        run(fromLeftRatio);
        const int& warnings =
            count(buses().stateToWnd, GameStateToWndMediator::SHOW_LEFT_NPC_INDICATOR);
        const double viewLeft = ec().cameraPort->getVisibleArea().left();
        constexpr double BOY_WIDTH = 155;
        constexpr double BOY_HEIGHT = 200;
        // An empty point leaves the place to the game. Otherwise his right edge is put the given
        // distance left of the view: for 50 px, his x is 50 + 155 = 205 px left of it.
        const Point at = std::isnan(leftOfView) ? Point{}
                                                : Point{viewLeft - leftOfView - BOY_WIDTH,
                                                        hero().y + hero().sizeY - BOY_HEIGHT};
        const NpcSecondaryState& boy = *npcs().putRandomNpc(false, at);
        ASSERT_EQ(boy.sizeX, BOY_WIDTH);
        // Confirms that the game's own choice puts his right edge more than one width outside the
        // view; otherwise the missing sign would prove nothing.
        if (std::isnan(leftOfView)) {
            ASSERT_LT(boy.x + 2 * boy.sizeX, viewLeft);
        }
        advance(12'000);
        EXPECT_TRUE(boy.didAttackHero) << "the hero has met him";
        EXPECT_EQ(warnings, expected);
    }
}

TEST_F(BoyAndFox, ChasingBoyClosesInAtTheSpeedOfHisDistanceAndSprintsWhenNear) {
    runWithChasingBoys();
    NpcSecondaryState& boy = *npcs().putRandomNpc();
    const double w = hero().sizeX;
    const double run = tuning().heroRunVx;
    // A little faster than the tuned speed, so that the last case shows the sprint following the
    // hero's actual speed while the other cases follow the tuned one.
    hero().vx = run + 3;
    struct Case {
        double behind;
        FSM::State state;
        double vx;
    };
    // From 2.5 hero widths on he runs at 1.25 times the hero's tuned speed, and from 1.25 up to
    // 2.5 widths at 1.35 times. In the air he does 0.95 times, whatever the distance. The sprint
    // comes last, since the checks after the loop look at the state and the sound it leaves
    // behind.
    for (const Case& test :
         {Case{3 * w, FSM::RUNNING, 1.25 * run}, Case{2.5 * w, FSM::RUNNING, 1.25 * run},
          Case{2.5 * w - 1, FSM::RUNNING, 1.35 * run}, Case{1.25 * w, FSM::RUNNING, 1.35 * run},
          Case{3 * w, FSM::JUMPING, 0.95 * run},
          Case{1.25 * w - 1, FSM::RUNNING, 1.25 * (run + 3)}}) {
        boy.fsm->currentState = test.state;
        boy.x = hero().x - test.behind;
        boy.update();
        EXPECT_DOUBLE_EQ(boy.vx, test.vx) << test.behind / w << " widths behind";
    }
    EXPECT_TRUE(boy.fsm->is(FSM::PREPARING_TO_ATTACK));
    EXPECT_EQ(host.audio.history().back().name, "BoyReadyToAttack");
    EXPECT_EQ(host.audio.history().back().options.volume, 0.5);
}

TEST_F(BoyAndFox, ChasingBoyGivesUpWhenHisSprintRunsOut) {
    patchContent(host, "worlds.json", R"({"1": {"npcChaseLength": 300}})");
    runWithChasingBoys();
    const NpcSecondaryState& boy = *npcs().putRandomNpc();
    ASSERT_TRUE(becomes(boy, FSM::DISAPPEARING));
    // Half of 1.25 is 0.625 of the hero's speed, so the hero draws away from him.
    EXPECT_DOUBLE_EQ(boy.vx, 1.25 * hero().vx / 2) << "half his sprint";
    EXPECT_TRUE(allLeave());
    EXPECT_EQ(state(), FSM::RUNNING);
}

TEST_F(BoyAndFox, ChasingBoyLeavesPlayOnceHeIsTwoBlocksBehindTheGround) {
    for (const auto& [beyond, leaves] : {std::pair{-60.0, false}, {60.0, true}}) {
        SCOPED_TRACE(beyond);
        runWithChasingBoys();
        const auto& oldest = *gsc().blocks->blocks.front();
        // A negative value puts him 60 px inside the limit and a positive one 60 px outside. The
        // margin leaves room for what he moves during the two frames.
        npcs().putRandomNpc(false, Point{oldest.x - 2 * oldest.sizeX - beyond, hero().y});
        driver().advanceFrames(2);
        EXPECT_EQ(npcs().activeNpcs.empty(), leaves);
    }
}

TEST_F(BoyAndFox, WaitingBoyStandsOnTheGroundAheadAndFailsAgainstTheShield) {
    runWithWaitingBoys();
    NpcSecondaryState& boy = *npcs().putRandomNpc();
    const double x = boy.x;
    EXPECT_GT(x, ec().cameraPort->getVisibleArea().right() - 510);
    ASSERT_TRUE(becomes(boy, FSM::IDLE));
    ASSERT_TRUE(reaches(FSM::CATCHING));
    // He stays where he was put and lets the hero run into him.
    EXPECT_NEAR(boy.x, x, 1);
    EXPECT_NEAR(boy.y + boy.sizeY, hero().y + hero().sizeY, 20);
    ASSERT_TRUE(allLeave());

    // With the shield on, the same meeting fails for the boy and the hero does not even slow to a
    // hold.
    hero().hasRessurectShield = true;
    ASSERT_TRUE(becomes(*npcs().putRandomNpc(), FSM::FAILURE));
    EXPECT_EQ(state(), FSM::RUNNING);
}

TEST_F(BoyAndFox, FoxLeavesItsBushForARunnerAndAGrenadeCutsTheHoldShort) {
    runWithWaitingBoys();
    gsc().powerUp->addPowerUp(PowerUp::GRANADE_ID);
    NpcSecondaryState& first = fox();
    advance(1000);
    EXPECT_TRUE(first.fsm->is(FSM::NPC_IN_BUSH));
    ASSERT_TRUE(reaches(FSM::CATCHING));
    EXPECT_EQ(first.animX, 0);
    // The grenade goes off as soon as he is caught: the fox fails and the hero is thrown into a
    // jump within 250 ms.
    EXPECT_TRUE(first.fsm->is(FSM::FAILURE));
    EXPECT_TRUE(reaches(FSM::JUMPING, 250));
    EXPECT_EQ(stats().granadeFired, 1);
    ASSERT_TRUE(allLeave());

    // The only grenade went on the first fox, so this one keeps its hold for at least 500 ms.
    NpcSecondaryState& second = fox();
    ASSERT_TRUE(reaches(FSM::CATCHING));
    EXPECT_TRUE(second.fsm->is(FSM::CATCHING));
    EXPECT_FALSE(reaches(FSM::JUMPING, 500));
}

TEST_F(BoyAndFox, OneMaskFoolsBothAndFallsOffOnceAtADaze) {
    runWithChasingBoys();
    // Both counters are taken before the masks are added, so that they cover the whole life of the
    // mask.
    const int& masksLost = count(hero(), HeroState::LOST_NPC_MASK);
    const int& masksUsed = count(buses().stateToWnd, GameStateToWndMediator::POWER_UP_USED);
    gsc().powerUp->addPowerUp(PowerUp::MASK_ID);
    gsc().powerUp->addPowerUp(PowerUp::MASK_ID);
    fox();
    npcs().putRandomNpc();
    // The fox and the boy already fill the limit, and a boy beyond it is refused with a null
    // pointer.
    EXPECT_EQ(npcs().putRandomNpc(), nullptr) << "more than maxNpcAtOnce";

    EXPECT_FALSE(reaches(FSM::CATCHING, 10'000));
    // Two pursuers were fooled, but only one of the two masks was used up.
    EXPECT_EQ(stats().enemiesCheated, 2);
    EXPECT_EQ(masksUsed, 1);
    ASSERT_TRUE(allLeave());

    runInto("Grabie", FSM::HIT_BY_RAKE);
    // The daze takes the mask off, and the minute that follows must not report the loss a second
    // time.
    advance(61'000);
    EXPECT_EQ(masksLost, 1);
}

TEST_F(BoyAndFox, HeroInTheAirIsHeldOnlyWithinHalfTheBoysHeight) {
    for (const auto& [shareOfHeight, held] : {std::pair{0.45, true}, {0.55, false}}) {
        SCOPED_TRACE(shareOfHeight);
        runWithChasingBoys();
        NpcSecondaryState& boy = *npcs().putRandomNpc();
        hero().fsm->currentState = FSM::JUMPING;
        // The offset of the boy's collision point from his corner. Taking it off below lines up
        // the two points horizontally and sets them apart vertically by exactly the given share of
        // his height: for a boy 200 px high, 90 px holds and 110 px does not.
        const Point reach{boy.getSimpleCollisionPointX() - boy.x,
                          boy.getSimpleCollisionPointY() - boy.y};
        boy.x = hero().getSimpleCollisionPointX() - reach.x;
        boy.y = hero().getSimpleCollisionPointY() + shareOfHeight * boy.sizeY - reach.y;
        boy.attack();
        EXPECT_EQ(boy.fsm->is(FSM::CATCHING), held);
        EXPECT_EQ(boy.fsm->is(FSM::FAILURE), !held);
    }
}

TEST_F(BoyAndFox, MaskGoesOnOnlyForAPursuerInViewWithinHalfAScreenOfTheHero) {
    runWithChasingBoys();
    gsc().powerUp->addPowerUp(PowerUp::MASK_ID);
    NpcSecondaryState& inBush = fox();
    const double halfScreen = c().layouts->stageHeight() / 2.0;
    // The case without a mask must come first, because a mask put on by the nearer fox would still
    // be on in the next pass.
    for (const auto& [above, masked] :
         {std::pair{halfScreen + 20, false}, {halfScreen - 20, true}}) {
        // The fox is placed again in each pass, well within view to the side, so that only its
        // height decides.
        inBush.x = hero().x + 500;
        inBush.y = hero().y - above;
        driver().advanceFrames();
        EXPECT_EQ(hero().powerUpParams.npcMask, masked) << above;
    }
}

TEST_F(BoyAndFox, BushHidesAFoxOnlyOnceTheHeroHasRunItsGapPastTheLastBush) {
    runWithWaitingBoys();
    const double gap = *tuning().npcGapAppereanceInBush;
    npcs().setChances(0, 0);
    // With both chances at zero this bush hides nothing, but it still counts as the last one.
    npcs().createNpcInBush(hero().x + 3000, hero().y, 0, 0);
    // The gap is measured from where the hero was when the bush was made, in whole pixels, and not
    // from the bush itself. It must be exceeded: gap is too little, gap + 1 is enough.
    const double lastBush = std::trunc(hero().x);
    for (const auto& [beyond, inTime] : {std::pair{0.0, false}, {gap, false}, {gap + 1, true}}) {
        hero().x = lastBush + beyond;
        EXPECT_EQ(npcs().isItTimeToCreateNpcInBush(), inTime) << beyond;
    }
}

TEST_F(BoyAndFox, EachGapOfTheHerosRunDrawsABoyByTheWorldsChance) {
    runWithChasingBoys();
    const double gap = *tuning().npcGapAppereance;
    const double chance = *tuning().npcRandomAppereance;
    npcs().restoreDefaultChances();
    // The chance is inclusive: a draw equal to it brings a boy, and one that is 0.01 higher brings
    // none.
    for (const auto& [draw, boys] : {std::pair{chance + 0.01, 0U}, {chance, 1U}}) {
        host.random.fixed = draw;
        // Takes the hero just past the gap, so that the update below makes a draw in each pass.
        hero().x += gap + 1;
        npcs().update();
        host.random.fixed.reset();
        EXPECT_EQ(npcs().activeNpcs.size(), boys) << draw;
    }
}

TEST_F(BoyAndFox, AWorldThatGivesNoChancesOrGapsDrawsByTheBuiltInOnes) {
    patchContent(host, "worlds.json",
                 R"({"1": {"npcGapAppereance": null, "npcRandomAppereance": null,
                           "npcGapAppereanceInBush": null, "npcRandomAppereanceInBush": null}})");
    runWithChasingBoys();
    ASSERT_THAT(npcs().activeNpcs, testing::IsEmpty());
    // What a phase of the world may have set in the meantime.
    npcs().restoreDefaultChances();
    // Without a value from the world, a bush hides a fox on a draw of up to 0.3, and the next one
    // is due after more than 1500 px.
    for (const auto& [draw, fox] : {std::pair{0.31, false}, {0.3, true}}) {
        host.random.fixed = draw;
        EXPECT_EQ(npcs().createNpcInBush(hero().x + 3000, hero().y, 0, 0), fox) << draw;
        host.random.fixed.reset();
    }
    const double lastBush = std::trunc(hero().x);
    for (const auto& [beyond, inTime] : {std::pair{1500.0, false}, {1501.0, true}}) {
        hero().x = lastBush + beyond;
        EXPECT_EQ(npcs().isItTimeToCreateNpcInBush(), inTime) << beyond;
    }

    // The fox from above is still active, so one pursuer means that no boy came. The built-in
    // chance for boys is 0.1, and 5001 px is just past the gap.
    for (const auto& [draw, pursuers] : {std::pair{0.11, 1U}, {0.1, 2U}}) {
        host.random.fixed = draw;
        hero().x += 5001;
        npcs().update();
        host.random.fixed.reset();
        EXPECT_EQ(npcs().activeNpcs.size(), pursuers) << draw;
    }
}

TEST_F(BoyAndFox, DistanceDrawsBringBoysAndOnlyKindsOfThePlayersLevelAppear) {
    patchContent(host, "levelUp.json", R"({"1": {"enemies": ["baba", "dzieciak"]}})");
    patchContent(host, "worlds.json", R"({"1": {"npcGapAppereance": 5000}})");
    useBareFlatWorld(host);
    boot(veteran());
    startRun();
    // Both chances are certain, so only the player's level can keep the fox out of the bush: its
    // list of enemies does not name it.
    npcs().setChances(1, 1);
    EXPECT_FALSE(npcs().createNpcInBush(2000, 800, 0, 0));

    ASSERT_TRUE(advanceUntil([&] { return !npcs().activeNpcs.empty(); }));
    // The first boy comes when the hero has run the world's 5000 px from his starting place.
    EXPECT_NEAR(hero().x, hero().startx + 5000, 30);
    EXPECT_EQ(npcs().activeNpcs.front()->baseId, NpcState::BOY_ID);
}

TEST_F(BoyAndFox, TheFirstDrawComesAFullGapAfterTheHeroLeavesTheWomansHands) {
    patchContent(host, "levelUp.json", R"({"1": {"enemies": ["baba", "dzieciak"]}})");
    useBareFlatWorld(host);
    boot(veteran());
    // The gap counts from where the hero stands when the run is set up, which is where it waits
    // in her hands, and from where it sets off.
    EXPECT_EQ(hero().startx, woman().x);
    startRun();
    // Her position stands for the hero's start, as both were shown to be the same before the run
    // began.
    const double setOff = woman().x;
    npcs().setChances(1, 1);
    ASSERT_TRUE(advanceUntil([&] { return !npcs().activeNpcs.empty(); }, 20'000));
    // The gap is optional in the tuning, so it is checked before the next line reads its value.
    ASSERT_TRUE(tuning().npcGapAppereance);
    EXPECT_NEAR(hero().x - setOff, *tuning().npcGapAppereance, 30);
}

} // namespace
} // namespace qv
