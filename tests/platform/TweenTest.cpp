/*
 * Checks the course of tweens and the callbacks they make, mostly on the x of a single node. Most
 * tests advance the tweens directly, without frames, so positions can be worked out exactly.
 * Callbacks add letters to a shared log: s for start, u for update, c for completion. Later tests
 * cover what happens when tweens are ended, restarted or destroyed from within callbacks.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/Quad.h"

namespace qv {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class Tweening : public RuntimeTest {
protected:
    // Linear over one second, so the share of the way equals the seconds passed.
    Tween slide(Goal goal) { return tweens.to(*this, *node, 1).x(goal).ease(Ease::Linear); }

    // Setting a callback again replaces the one given here, which some tests use to swap out a
    // single letter.
    Tween logged(const Tween& tween) {
        return tween.onStart([this] { log += 's'; })
            .onUpdate([this] { log += 'u'; })
            .onComplete([this] { log += 'c'; });
    }

    double xAfter(double seconds) {
        tweens.advance(seconds);
        return node->x();
    }

    Tweens& tweens = runtime.tweens;
    std::shared_ptr<Quad> node = std::make_shared<Quad>(10, 10);
    std::string log;
};

TEST(Eases, HaveTheirKnownCourses) {
    const std::pair<Ease, double> atAQuarter[]{
        {Ease::Linear, 0.25},     {Ease::QuadIn, 0.0625},     {Ease::QuadOut, 0.4375},
        {Ease::QuadInOut, 0.125}, {Ease::SineOut, 0.3827},    {Ease::SineInOut, 0.1464},
        {Ease::CubicOut, 0.5781}, {Ease::StrongOut, 0.7627},  {Ease::BackIn, -0.0641},
        {Ease::BackOut, 0.8174},  {Ease::ElasticOut, 0.9116},
    };
    for (const auto& [ease, share] : atAQuarter) {
        EXPECT_NEAR(applyEase(ease, 0.25), share, 1e-4) << static_cast<int>(ease);
    }
}

TEST_F(Tweening, EasesOutByDefaultAndTakesItsStartAfterTheDelay) {
    logged(tweens.to(*this, *node, 1).x(by(100)).delay(1));
    EXPECT_EQ(xAfter(0.5), 0);
    node->setX(10);
    // The delay ended half a second ago. The start is the 10 set during the delay, and the default
    // ease has covered 75 of the 100.
    EXPECT_EQ(xAfter(1), 85);
    EXPECT_EQ(xAfter(9), 110);
    tweens.advance(1);
    EXPECT_EQ(log, "suuc");
    EXPECT_EQ(tweens.count(), 0U);
}

TEST_F(Tweening, AYoyoRepeatsBackAndForthAndCompletesOnce) {
    slide(100).repeat(3).yoyo().onComplete([this] { log += 'c'; });
    // Three repeats make four passes. The running times are 0.75, 1.5, 2.25, 3.75 and 4.75
    // seconds, so the fourth value lies on the way back. Braces guarantee that the calls run from
    // left to right.
    const std::vector path{xAfter(0.75), xAfter(0.75), xAfter(0.75), xAfter(1.5), xAfter(1)};
    EXPECT_THAT(path, Pointwise(DoubleNear(1e-9), {75, 50, 25, 25, 0}));
    EXPECT_EQ(log, "c");
}

TEST_F(Tweening, AFromTweenJumpsAtOnceAndLeadsBack) {
    node->setX(100);
    tweens.from(*this, *node, 1).x(by(-40)).delay(1).ease(Ease::Linear);
    // The starting value is applied when the tween is made, without waiting for the delay.
    EXPECT_EQ(node->x(), 60);
    EXPECT_EQ(xAfter(1.5), 80);
}

TEST_F(Tweening, ARestartReusesTheFirstStartValuesUntilInvalidated) {
    const Tween tween = slide(by(100)).paused();
    EXPECT_EQ(xAfter(5), 0);
    tween.restart();
    EXPECT_EQ(xAfter(5), 100);
    tween.restart();
    // The node stood at 100, but the remembered start of 0 is used again, giving 50.
    EXPECT_EQ(xAfter(0.5), 50);
    tween.invalidate();
    tween.restart();
    // After invalidating, the start is read afresh from the node at 50.
    EXPECT_EQ(xAfter(1), 150);
}

TEST_F(Tweening, SeeksReversesAndIsRetargeted) {
    const Tween tween = logged(slide(100)).paused().onReverseComplete([this] { log += 'r'; });
    tween.seek(0.75);
    EXPECT_EQ(xAfter(1), 75);
    // Seeking moves the node without calling back, and leaves the tween paused.
    EXPECT_EQ(log, "");
    tween.reverse();
    EXPECT_EQ(xAfter(0.25), 50);
    EXPECT_EQ(xAfter(9), 0);
    EXPECT_EQ(log, "suur");
    // The new goal is approached from the remembered start of 0, and the restart runs forwards
    // again.
    tween.x(-20).restart();
    EXPECT_EQ(xAfter(0.5), -10);
}

TEST_F(Tweening, CompleteJumpsToTheEndWhileKillStopsWithoutAnotherUpdate) {
    const Tween completed = logged(slide(100).delay(5));
    completed.complete();
    // A second completion does nothing, so the log holds a single c.
    completed.complete();
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(std::exchange(log, ""), "suc");

    const Tween killed = logged(slide(0));
    tweens.advance(0.5);
    killed.kill();
    Tween stillborn = logged(slide(0));
    // Killed in its own start callback, the tween must not move the node in that same advance.
    stillborn.onStart([&] { stillborn.kill(); });
    EXPECT_EQ(xAfter(1), 50);
    EXPECT_EQ(log, "su");
    // A killed tween reports full progress although it stopped halfway.
    EXPECT_EQ(killed.progress(), 1);
}

TEST_F(Tweening, OfTwoOnOnePropertyBothLiveAndTheNewerIsAppliedLast) {
    slide(100).duration(4);
    slide(-100);
    EXPECT_LT(xAfter(0.5), 0);
    EXPECT_EQ(xAfter(0.5), -100);
    // The older tween kept its own time while it was covered: at two of its four seconds it puts
    // the node at 50.
    EXPECT_EQ(xAfter(1), 50);
}

TEST_F(Tweening, TimeScalesMultiplyAndSpareTimers) {
    tweens.setGlobalTimeScale(2);
    slide(100).timeScale(0.25);
    tweens.delayedCall(*this, 1, [this] { log += 'd'; });
    runtime.timers.after(*this, 1000, [this] { log += 't'; });
    // The tween runs at 2 times 0.25, so it covers a quarter in half a second. The delayed call is
    // doubled and fires, while the timer still waits for its full second.
    driver.advance(500);
    EXPECT_NEAR(node->x(), 25, 1e-9);
    EXPECT_EQ(log, "d");
}

TEST_F(Tweening, EndsForGoodWithItsOwnerOrItsNode) {
    Owner run;
    const Tween ofTheRun = logged(tweens.to(run, *node, 1).y(100));
    run.cancelCallbacks();
    ofTheRun.restart();
    // This callback destroys the node during an update. From here on the tweens are advanced
    // directly, as xAfter would read the missing node.
    const Tween ofTheNode = logged(slide(100)).onUpdate([this] { node.reset(); });
    tweens.advance(1);
    ofTheNode.restart();
    tweens.advance(1);
    EXPECT_EQ(log, "s");
}

TEST_F(Tweening, ACallbackMayRestartItsTweenAndWhatItHoldsMayUseTheTweensAsItGoes) {
    Tween again = slide(100);
    again.onComplete([&] { again.restart(); });
    tweens.advance(1);
    EXPECT_EQ(xAfter(0.25), 25);

    // A shared_ptr made from null with a deleter still calls the deleter. Letting go of the
    // finished calls therefore kills tweens while the list is being tidied.
    const auto killSlides = [this](void*) { tweens.killTweensOf(*node); };
    tweens.delayedCall(*this, 0, [held = std::shared_ptr<void>(nullptr, killSlides)] {});
    tweens.delayedCall(*this, 0, [held = std::shared_ptr<void>(nullptr, killSlides)] {});
    tweens.over(*this, 9);
    tweens.advance(0);
    EXPECT_FALSE(again.isActive());
}

} // namespace
} // namespace qv
