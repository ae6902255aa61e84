/*
 * Checks who receives an event when listeners are added, ended or destroyed, in particular during
 * a dispatch. Counters record deliveries by method, and plain owners serve as scopes that end the
 * listeners tied to them. Two events without a shared listener list let a test change one while
 * the other is being delivered.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Event<int> SCORED{"scored"};
constexpr Event<> ENDED{"ended"};

struct Counter : Owner {
    void add(int points) { total += points; }
    void addOne() { ++total; }

    int total = 0;
};

TEST(Events, AListenerIsItsOwnerAndItsMethod) {
    EventDispatcher source;
    Counter first;
    Counter second;
    source.on(SCORED, &first, &Counter::add);
    source.on(SCORED, &first, &Counter::add);
    source.on(SCORED, &first, &Counter::addOne);
    source.on(SCORED, &second, &Counter::add);
    source.on(ENDED, &second, &Counter::addOne);
    source.dispatch(SCORED, 10);
    // The repeated subscription counts once, so the total is 10 from add and 1 from addOne.
    EXPECT_EQ(first.total, 11);
    EXPECT_EQ(second.total, 10);

    source.off(SCORED, &first, &Counter::add);
    source.dispatch(SCORED, 10);
    EXPECT_EQ(first.total, 12);
    EXPECT_EQ(second.total, 20);
}

TEST(Events, AScopeEndsItsListenersWhichCanThenSubscribeAgain) {
    EventDispatcher source;
    Counter counter;
    Owner run;
    // The scope and the receiver differ here: ending the run removes the listener although the
    // counter lives on.
    source.on(SCORED, run, &counter, &Counter::add);
    run.cancelCallbacks();
    source.dispatch(SCORED, 1);
    EXPECT_FALSE(source.hasListener(SCORED));

    source.on(SCORED, run, &counter, &Counter::add);
    source.dispatch(SCORED, 10);
    // Had the cancelled listener still heard the first event, the total would be 11.
    EXPECT_EQ(counter.total, 10);
}

TEST(Events, DeliveryIsInOrderAndReentrant) {
    EventDispatcher source;
    Owner owner;
    std::string log;
    source.listen(SCORED, owner, [&](int depth) {
        log += "a" + std::to_string(depth);
        if (depth == 0) {
            source.dispatch(SCORED, 1);
        }
    });
    source.listen(SCORED, owner, [&](int depth) { log += "b" + std::to_string(depth); });
    source.dispatch(SCORED, 0);
    // The inner dispatch reaches both listeners before the outer one goes on to the second.
    EXPECT_EQ(log, "a0a1b1b0");
}

TEST(Events, InMidDispatchTheRemovedAreSkippedAndTheAddedWait) {
    EventDispatcher source;
    Owner owner;
    Counter removed;
    Counter added;
    auto destroyed = std::make_unique<Owner>();
    // This listener comes first, so its changes are made while the other two are still waiting for
    // their turn.
    source.listen(ENDED, owner, [&] {
        source.off(ENDED, &removed, &Counter::addOne);
        destroyed.reset();
        source.on(ENDED, &added, &Counter::addOne);
    });
    source.on(ENDED, &removed, &Counter::addOne);
    source.listen(ENDED, *destroyed, [] { ADD_FAILURE(); });
    source.dispatch(ENDED);
    EXPECT_EQ(added.total, 0);
    // The first listener runs again and repeats its changes. Adding the same method twice has no
    // effect, so the counter rises by one.
    source.dispatch(ENDED);
    EXPECT_EQ(added.total, 1);
    EXPECT_EQ(removed.total, 0);
}

// A button subscribes and unsubscribes only from within its own touch events.
TEST(Events, AListenerThatEndsInMidDispatchIsLetGoOfAfterIt) {
    EventDispatcher source;
    Counter counter;
    Owner press;
    const auto captured = std::make_shared<int>();
    source.listen(SCORED, press, [captured] {});
    source.listen(ENDED, counter, [&] {
        press.cancelCallbacks();
        source.on(SCORED, &counter, &Counter::add);
    });
    source.dispatch(ENDED);
    // A count of one means that the ended listener's capture has been released, although SCORED
    // itself was never dispatched.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Events, AListenerMayDestroyTheSource) {
    auto source = std::make_unique<EventDispatcher>();
    Counter later;
    // The dispatcher is gone when this callback returns, so dispatch may not touch its members
    // afterwards, nor call the listener that follows.
    source->listen(ENDED, later, [&] { source.reset(); });
    source->on(ENDED, &later, &Counter::addOne);
    source->dispatch(ENDED);
    EXPECT_EQ(later.total, 0);
}

} // namespace
} // namespace qv
