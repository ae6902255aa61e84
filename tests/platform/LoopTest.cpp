/*
 * Checks the runtime's loop: timers, chained turns, errors in callbacks, a stopped display and the
 * way out of the program. The driver moves the clock and runs the turns and frames that fall due,
 * while callbacks record what reached them. Callbacks are tied to an owner, usually the fixture,
 * and a test ends a separate owner to see its callbacks fall silent.
 */
#include "platform/PlatformFixtures.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Loop = RuntimeTest;

TEST_F(Loop, TimersFireNeverEarlyAndFirstInFirstOut) {
    std::string log;
    runtime.timers.after(*this, 30, [&] { log += 'c'; });
    runtime.timers.after(*this, 20, [&] { log += 'a'; });
    driver.advance(10);
    // Made at 10 ms for 10 ms more, this is due at 20 like 'a' and must follow it, as it was made
    // later. The timer for 'c' was made first but is due at 30, so due time counts before age.
    runtime.timers.after(*this, 10, [&] { log += 'b'; });
    driver.advance(9);
    EXPECT_EQ(log, "");
    // The clock jumps without running anything, so all three timers are overdue in the same turn.
    host.clock.advance(100);
    driver.settle();
    EXPECT_EQ(log, "abc");
}

TEST_F(Loop, ATimerEndsWithItsOwnerOrWhenCancelledEvenInTheTurnItIsDue) {
    auto owner = std::make_unique<Owner>();
    TimerId cancelled;
    // All three timers are due together. The first ends the other two, so the loop must look again
    // before each call. The id is captured by reference because it is assigned only after this
    // timer is made.
    runtime.timers.after(*this, 5, [&] {
        owner.reset();
        runtime.timers.cancel(cancelled);
    });
    runtime.timers.after(*owner, 5, [] { ADD_FAILURE(); });
    cancelled = runtime.timers.after(*this, 5, [] { ADD_FAILURE(); });
    driver.advance(10);
    EXPECT_EQ(owner, nullptr);
}

TEST_F(Loop, ChainedTurnsNeedNoFramesButCannotStarveThem) {
    int turns = 0;
    Callback next = [&] {
        ++turns;
        runtime.timers.post(*this, next);
    };
    runtime.timers.post(*this, next);
    // Posting never runs the callback on the spot, not even for a delay of nothing.
    EXPECT_EQ(turns, 0);
    // The chain never ends by itself, so that this call returns at all shows that there is a
    // limit.
    runtime.runTurns();
    EXPECT_GE(turns, 64);
}

TEST_F(Loop, AnErrorInAnyCallbackReachesTheHookAndTheLoopGoesOn) {
    driver.tolerateErrors = true;
    const auto failing = [](const char* what) {
        return [what] { throw std::runtime_error(what); };
    };
    bool laterTimerFired = false;
    int frames = 0;
    runtime.timers.post(*this, failing("timer"));
    runtime.timers.post(*this, [&] { laterTimerFired = true; });
    runtime.tweens.delayedCall(*this, 0, failing("tween"));
    stage.listen(Node::ENTER_FRAME, *this, failing("frame"));
    // A child of the stage still gets its frame after the stage's own listener has thrown.
    stage.add<Container>()->listen(Node::ENTER_FRAME, *this, [&] { ++frames; });
    stage.listen(Node::TOUCH, *this, failing("touch"));
    runtime.listen(Runtime::KEY_DOWN, *this, failing("key"));
    runtime.listen(Runtime::DEACTIVATE, *this, failing("deactivate"));

    driver.advanceFrames();
    driver.press({1, 1});
    driver.back();
    driver.setActive(false);
    EXPECT_THAT(driver.errors,
                ElementsAre("timer", "tween", "frame", "touch", "key", "deactivate"));
    EXPECT_TRUE(laterTimerFired);
    EXPECT_EQ(frames, 1);
}

TEST_F(Loop, AStoppedDisplayHasNoFramesOrNewTouchesButTimeGoesOn) {
    int frames = 0;
    int touches = 0;
    stage.listen(Node::ENTER_FRAME, *this, [&] { ++frames; });
    stage.listen(Node::TOUCH, *this, [&] { ++touches; });
    driver.advance(1000);
    EXPECT_EQ(frames, 60);

    runtime.setDisplayRunning(false);
    driver.tap(Point{1, 1});
    driver.advance(5000);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(touches, 0);

    // A tween made now must not be charged with the five seconds before it.
    double value = 0;
    runtime.tweens.over(*this, 1).value(value, 1).ease(Ease::Linear);
    runtime.setDisplayRunning(true);
    driver.advance(500);
    // Half of a one-second tween has passed; the tolerance is a little over one frame, 1/60 of a
    // second.
    EXPECT_NEAR(value, 0.5, 0.02);
}

TEST_F(Loop, BackExitsOnceUnlessAListenerKeepsTheKey) {
    int exits = 0;
    runtime.listen(Runtime::EXITING, *this, [&] { ++exits; });
    Owner window;
    runtime.listen(Runtime::KEY_DOWN, window, [](const KeyPress& key) { key.preventDefault(); });
    driver.back();
    EXPECT_FALSE(runtime.hasExited());

    window.cancelCallbacks();
    driver.back();
    // The program has already left by the back key, so this second exit must not announce itself
    // again.
    runtime.exit();
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace qv
