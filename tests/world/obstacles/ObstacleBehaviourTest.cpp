#include "app/content/RunTuning.h"
#include "run/ports/DustPort.h"
#include "run/ports/WorldViewPort.h"
#include "world/obstacles/ObstacleViewPort.h"

#include "ObstacleCourse.h"

namespace qv {
namespace {

// Keeps only the latest state of the picture, so a test can tell whether a trap is shut or open
// again, but not how often it changed.
struct WatchedObstacleView final : ObstacleViewPort {
    void updatePosition(double /*x*/, double /*y*/) override {}
    void turnMiddleImage(double radians) override { turn = radians; }
    void showMiddleImage(bool shown) override { imageShown = shown; }
    void playAnimation() override { playing = true; }
    void stopAnimation() override { playing = false; }

    double turn = 0;
    bool imageShown = true;
    bool playing = false;
};

/// Keeps each dark smoke that the run asks of the drawn world, with the clock's time, and passes
/// everything on. It stands in for the drawn world while it lives.
class SmokeRecorder final : public WorldViewPort, public DustPort {
public:
    struct Puff {
        Millis time;
        Point at;
        bool big;
    };

    SmokeRecorder(WorldViewPort*& port, const Clock& clock)
        : port_(port), world_(*port), clock_(clock) {
        port_ = this;
    }
    // Gives the drawn world back, so the port variable and the world must both outlive the
    // recorder.
    ~SmokeRecorder() override { port_ = &world_; }
    // A copy would restore the port a second time when it dies, so copying is ruled out.
    SmokeRecorder(const SmokeRecorder&) = delete;
    SmokeRecorder& operator=(const SmokeRecorder&) = delete;

    // Returning itself here is what brings the smoke calls through the recorder. Scenery calls go
    // straight to the drawn world.
    DustPort& dust() override { return *this; }
    SceneryPort& scenery() override { return world_.scenery(); }
    void updateElementViews() override { world_.updateElementViews(); }
    void surfaceHitAt(double x, double y, double scale) override {
        world_.dust().surfaceHitAt(x, y, scale);
    }
    void putGreenGrenadeSmogAt(double x, double y) override {
        world_.dust().putGreenGrenadeSmogAt(x, y);
    }
    void putDarkSmogAt(double x, double y, bool big) override {
        puffs.push_back({clock_.millis(), {x, y}, big});
        world_.dust().putDarkSmogAt(x, y, big);
    }

    std::vector<Puff> puffs;

private:
    WorldViewPort*& port_;
    WorldViewPort& world_;
    const Clock& clock_;
};

class ObstacleBehaviour : public ObstacleCourse {
protected:
    WatchedObstacleView view;
};

TEST_F(ObstacleBehaviour, BlockHoldsTheHeroUntilItJumpsAndCountsOnePass) {
    bootAndRun();
    const ObstacleElement& box = put("Skrzynia", 500);
    advance(1500);
    // Held means that the hero's front point rests against the left side of the box. While it
    // stands there, the box is not yet passed.
    EXPECT_NEAR(hero().x + hero().rightOffsets.front().x, box.left(), 10);
    EXPECT_EQ(stats().obstaclesOmited, 0);

    tap();
    EXPECT_TRUE(getsPast(box));
    EXPECT_EQ(stats().obstaclesOmited, 1);
}

TEST_F(ObstacleBehaviour, HeroLandsOnABlockAndRunsUnderARaisedOne) {
    bootAndRun();
    const ObstacleElement& box = put("Skrzynia", 540);
    tap();
    ASSERT_TRUE(reaches(FSM::RUNNING));
    EXPECT_NEAR(footY(), box.top(), 5);

    advance(1000);
    EXPECT_TRUE(getsPast(put("Beczka", 500, 230)));
    // The box that the hero ran over counts as well, so the raised barrel is the second pass.
    EXPECT_EQ(stats().obstaclesOmited, 2);
}

TEST_F(ObstacleBehaviour, HeroUpTo35PxIntoABoxFromAboveLandsOnItAndDeeperIsStopped) {
    bootAndRun();
    for (const auto& [deepBefore, lands] : {std::pair{34.0, true}, {36.0, false}}) {
        // Removes the box of the case before, so that only the new one can touch the hero.
        obstacles().init();
        const ObstacleElement& box = put("Skrzynia", 0);
        hero().vy = 6;
        // Places the foot where a fall at speed 6 would have brought it. For 34 it is now 40 px
        // below the top of the box and was 34 px below it a step ago, so the limit of 35 applies
        // to the depth before the step.
        hero().y += box.top() + deepBefore + 6 - footY();
        hero().lastY = hero().y - 6;
        // Gives the step a sideways part of 5 px, so that being stopped shows as a return to the
        // last x, while landing leaves x alone.
        hero().lastX = hero().x - 5;
        // The collision points have to follow the new position before the obstacles are updated.
        hero().updateCollisionPoints();
        const double x = hero().x;
        obstacles().update(1);
        EXPECT_EQ(footY() == box.top(), lands) << deepBefore;
        EXPECT_EQ(hero().x, lands ? x : x - 5) << deepBefore;
    }
}

TEST_F(ObstacleBehaviour, OnlyAHeroFasterThan2IsKnockedDownByABranch) {
    for (const auto& [vx, knocked] : {std::pair{2.0, false}, {2.5, true}}) {
        bootAndRun();
        // The speed is set by hand after the run has begun. Exactly 2 is still slow enough to pass
        // the branch.
        hero().vx = vx;
        put("Konar", 200);
        EXPECT_EQ(reaches(FSM::BANGED_BY_BRANCH, 3000), knocked) << vx;
    }
}

TEST_F(ObstacleBehaviour, BranchRakeAndMudDazeOnceForTheirTime) {
    const struct {
        const char* id;
        FSM::State state;
        const char* sound;
        double steps;
    } cases[] = {
        {"Konar", FSM::BANGED_BY_BRANCH, "ObstTrigBang", 500},
        {"Grabie", FSM::HIT_BY_RAKE, "ObstTrigBang", 400},
        {"Bloto", FSM::IN_MUD, "ObstTrigMud", 300},
    };
    for (const auto& [id, state, sound, steps] : cases) {
        SCOPED_TRACE(id);
        bootAndRun();
        // Counted before the contact because the same host serves all three cases, so only the
        // increase belongs to this obstacle.
        const int played = host.audio.timesPlayed(sound);
        const ObstacleElement& obstacle = put(id, 500);
        ASSERT_TRUE(reaches(state));
        EXPECT_NEAR(hero().dizzyReleaseAfter, steps, 5);
        EXPECT_EQ(hero().vx, 0);

        ASSERT_TRUE(advanceUntil([&] { return !is(state); }, 4000));
        // A daze can leave the hero idle, and then it needs a tap to run on.
        if (is(FSM::IDLE)) {
            tap();
        }
        EXPECT_TRUE(getsPast(obstacle));
        // The hero leaves from the spot where it was caught, so a second sound would mean that the
        // obstacle had caught it again.
        EXPECT_EQ(host.audio.timesPlayed(sound), played + 1);
    }
}

TEST_F(ObstacleBehaviour, ABehaviourWithoutItsValuesDazesForTwoStepsAtStrengthFive) {
    patchEntry(host, "obstacles.json", "actions", "mud",
               R"({"defaultValues": {"time": 0, "hitStrength": null}})");
    bootAndRun();
    // Triggers the action directly, without waiting for a contact, so the values can be read
    // before any step has passed.
    put("Bloto", 0).triggerAction(hero());
    ASSERT_TRUE(is(FSM::IN_MUD));
    // A time of 0 is treated like a missing one and becomes 2, and the null strength becomes 5.
    EXPECT_EQ(hero().dizzyReleaseAfter, 2);
    EXPECT_EQ(hero().dizzyStrength, 5);
}

TEST_F(ObstacleBehaviour, HazardsThatAreJumpedOrMetWithAShieldCountAsPassed) {
    bootAndRun();
    int passes = 0;
    for (const bool shielded : {false, true}) {
        for (const char* id : {"Grabie", "Bloto", "Pulapka", "Ognisko"}) {
            SCOPED_TRACE(id);
            hero().hasRessurectShield = shielded;
            const ObstacleElement& obstacle = put(id, 300);
            // Only the unshielded hero jumps. With the shield it runs straight through the hazard.
            if (!shielded) {
                tap();
            }
            ASSERT_TRUE(getsPast(obstacle));
            ASSERT_TRUE(reaches(FSM::RUNNING));
            // The count goes on over both rounds, from 1 to 8, so a hazard that counted twice or
            // not at all would fail at once.
            EXPECT_EQ(stats().obstaclesOmited, ++passes);
        }
    }
    EXPECT_TRUE(getsPast(put("Konar", 300)));
    EXPECT_TRUE(is(FSM::RUNNING));
}

TEST_F(ObstacleBehaviour, AHeroCountsAsPassingOnlyWithin400PxAcrossAnd1500PxUp) {
    bootAndRun();
    for (const auto& [across, up, counted] :
         {std::tuple{300, 1499, true}, {300, 1501, false}, {399, 300, true}, {401, 300, false}}) {
        // Put far ahead so that nothing happens before the hero is moved. The mud of earlier cases
        // ends up some 3000 px behind, well out of the 400 px range, and cannot add a late pass.
        const ObstacleElement& mud = put("Bloto", 3000);
        // Puts the hero's simple collision point exactly the given distance to the right of the
        // mud and above it; y grows downwards, hence the minus for up.
        hero().x += mud.x + across - hero().getSimpleCollisionPointX();
        hero().y += mud.y - up - hero().getSimpleCollisionPointY();
        hero().updateCollisionPoints();
        const int passed = stats().obstaclesOmited;
        obstacles().update(1);
        EXPECT_EQ(stats().obstaclesOmited - passed, counted ? 1 : 0) << across << ", " << up;
    }
}

TEST_F(ObstacleBehaviour, RakeSpringsUpAndMudLeansTheHeroUntilTapsFreeIt) {
    bootAndRun();
    put("Grabie", 300).setViewElem(view);
    // The rake lies flat, turned by a quarter, as soon as it has a view, and stands at 0 once the
    // hero has stepped on it.
    EXPECT_DOUBLE_EQ(view.turn, PI / 2);
    ASSERT_TRUE(reaches(FSM::HIT_BY_RAKE));
    EXPECT_EQ(view.turn, 0);
    ASSERT_TRUE(reaches(FSM::RUNNING));

    put("Bloto", 500, 0, 12);
    ASSERT_TRUE(reaches(FSM::IN_MUD));
    EXPECT_DOUBLE_EQ(hero().rotationModifier, 12 * RADIANS_PER_DEGREE);
    // Six taps are enough to break free early: the hero leaves the mud in a jump, and the lean of
    // 12 degrees must go with it.
    for (int i = 0; i < 6; ++i) {
        tap();
    }
    EXPECT_TRUE(is(FSM::JUMPING));
    EXPECT_EQ(hero().rotationModifier, 0);
}

TEST_F(ObstacleBehaviour, TrapPinsTheHeroAndEndsTheRun) {
    bootAndRun();
    ObstacleElement& trap = put("Pulapka", 300, -26);
    trap.setViewElem(view);
    ASSERT_TRUE(reaches(FSM::TRAPPED));
    advance(2500);
    // The hero is drawn to a fixed spot in the trap and held there, 30 px right of its origin and
    // 40 px above it, whatever point it touched first.
    EXPECT_NEAR(footX(), trap.x + 30, 1e-6);
    EXPECT_NEAR(footY(), trap.y - 40, 1e-6);
    EXPECT_TRUE(view.playing);
    EXPECT_FALSE(view.imageShown);
    EXPECT_EQ(stats().trapsTriggered, 1);
    waitFor("GAME RESULTS");
}

TEST_F(ObstacleBehaviour, HarmlessTrapReopensWhateverEndsTheDaze) {
    patchContent(host, "defaultValues.json", R"({"obstacleMakesGameOver": 0})");
    bootAndRun();
    put("Pulapka", 300, -26, 10).setViewElem(view);
    ASSERT_TRUE(reaches(FSM::TRAPPED));
    EXPECT_FALSE(hero().enableGravity);
    EXPECT_FALSE(c().engine->isPaused);

    // The end of the daze is sent by hand, long before its time. The trap has to open on this
    // event itself and not on a timer, or a hero freed early would leave it shut and stay without
    // gravity.
    hero().dispatch(CharacterState::DAZE_STATE_END, nullptr);
    EXPECT_TRUE(view.imageShown);
    EXPECT_FALSE(view.playing);
    EXPECT_TRUE(hero().enableGravity);
    EXPECT_EQ(hero().rotationModifier, 0);
}

TEST_F(ObstacleBehaviour, FireSlowsTheHeroToAStopAndNothingElseGetsIt) {
    bootAndRun();
    put("Ognisko", 300);
    // The trap stands on the hero's way out of the fire, so it would go off if the burning hero
    // still touched obstacles.
    put("Pulapka", 400, -26);
    ASSERT_TRUE(reaches(FSM::IN_FIRE));
    double highest = footY();
    // Watches the highest point of the next 400 ms.
    advanceUntil(
        [&] {
            highest = std::min(highest, footY());
            // Never being satisfied makes advanceUntil run for the full 400 ms and call this at
            // each turn. The highest point is the smallest y.
            return false;
        },
        400);
    EXPECT_NEAR(groundY - highest, 18, 3) << "the hop out of the flames";
    EXPECT_THAT(hero().vx, testing::AllOf(testing::Gt(0), testing::Lt(hero().tuning.heroRunVx)));
    advance(700);
    // After 400 ms the hero was still moving, slower than its run, and 1100 ms after the fire it
    // stands.
    EXPECT_EQ(hero().vx, 0);
    EXPECT_EQ(stats().trapsTriggered, 0);
    waitFor("GAME RESULTS");
}

TEST_F(ObstacleBehaviour, FireBillowsAtItsSeatThenSmokesSmallerFromTheHeroEvery90Ms) {
    bootAndRun();
    // Made after the boot, because it needs the world of the running game to take over from.
    SmokeRecorder smoke(ec().worldViewPort, host.clock);
    // Just under the chance of a smoke at each turn.
    host.random.fixed = 0.79;
    const ObstacleElement& fire = put("Ognisko", 300);
    ASSERT_TRUE(reaches(FSM::IN_FIRE));
    advance(500);
    host.random.fixed.reset();
    // With the first at 0, the next at 100 and then one every 90 ms, the sixth comes at 460 ms, so
    // 500 ms leaves one to spare.
    ASSERT_GE(smoke.puffs.size(), 5U);
    EXPECT_TRUE(smoke.puffs[0].big);
    EXPECT_EQ(smoke.puffs[0].at, (Point{fire.x, fire.y}));
    for (std::size_t i = 1; i < smoke.puffs.size(); ++i) {
        EXPECT_FALSE(smoke.puffs[i].big) << i;
        EXPECT_EQ(smoke.puffs[i].time - smoke.puffs[i - 1].time, i == 1 ? 100 : 90) << i;
    }

    // With 0.79 there was smoke at each turn and with 0.81 there is none, so the chance lies
    // between the two.
    host.random.fixed = 0.81;
    const std::size_t before = smoke.puffs.size();
    advance(500);
    host.random.fixed.reset();
    EXPECT_EQ(smoke.puffs.size(), before) << "none at a draw over the chance";

    // The hero stands still by now, in the smoke.
    advance(1000);
    ASSERT_GT(smoke.puffs.size(), before);
    EXPECT_NEAR(smoke.puffs.back().at.x, hero().getSimpleCollisionPointX(), 1);
    EXPECT_NEAR(smoke.puffs.back().at.y, hero().getSimpleCollisionPointY(), 1);
}

TEST_F(ObstacleBehaviour, NoListenerTimerOrFadeReachesIntoTheNextRun) {
    for (const char* id : {"Bloto", "Ognisko", "Pulapka"}) {
        SCOPED_TRACE(id);
        bootAndRun();
        // Touched at once, so that the trap's timer is still pending.
        put(id, 0);
        // One step is enough for the contact, which sets up the listeners and timers that the new
        // run must be rid of.
        obstacles().update(1);
        c().engine->init();
        // Any daze, fade or trap left over from the old run would change this speed within the
        // next 300 ms.
        hero().vx = 3;
        advance(300);
        EXPECT_EQ(hero().vx, 3);
        EXPECT_TRUE(is(FSM::IDLE));
        EXPECT_FALSE(hero().hasListener(CharacterState::DAZE_STATE_END));
    }
}

TEST_F(ObstacleBehaviour, CloudKnocksDownEvenAShieldedHeroAndAMissedOneCounts) {
    bootAndRun();
    ASSERT_TRUE(getsPast(put("Chmura", 300, 900)));
    EXPECT_EQ(stats().obstaclesOmited, 1);

    hero().hasRessurectShield = true;
    put("Chmura", 250, 500);
    tap();
    ASSERT_TRUE(advanceUntil([&] { return stats().trapsTriggered == 1; }, 1000));
    EXPECT_TRUE(is(FSM::FALLING));
    EXPECT_TRUE(hero().disableActions);
    ASSERT_TRUE(reaches(FSM::RUNNING));
    // A cloud that hits the hero is not a passed one, so the count stays at the 1 from the cloud
    // that was missed.
    EXPECT_EQ(stats().obstaclesOmited, 1);
}

} // namespace
} // namespace qv
