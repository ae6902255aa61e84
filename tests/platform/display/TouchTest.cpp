/*
 * Covers which node a touch lands on and what the listeners then hear. Hit tests ask the stage
 * directly, while the other tests drive fingers through the driver and record the events that
 * bubble up to the stage. A finger's target is settled at the press and kept until the release,
 * whatever happens to the tree in between.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/Quad.h"

namespace qv {
namespace {

using Touches = RuntimeTest;

TEST_F(Touches, HitTheTopmostRectangleThatIsVisibleTouchableAndNotClippedAway) {
    const auto below = stage.add<Quad>(100, 100);
    const auto group = stage.add<Container>();
    const auto above = group->add<Quad>(100, 100);
    // Undoes each change before returning, so every case starts from the same tree and a failure
    // in one does not spill into the next.
    const auto hitAfter = [&](auto change, auto undo) {
        change();
        const Node* hit = stage.hitTest({50, 50});
        undo();
        return hit;
    };
    above->setAlpha(0);
    // Full transparency does not stop a node from being hit.
    EXPECT_EQ(stage.hitTest({50, 50}), above.get());
    // The right edge is outside: a quad 100 wide covers x from 0 up to, but not including, 100.
    // What hits no child falls to the stage.
    EXPECT_EQ(stage.hitTest({100, 50}), &stage);
    EXPECT_EQ(hitAfter([&] { group->setVisible(false); }, [&] { group->setVisible(true); }),
              below.get());
    EXPECT_EQ(hitAfter([&] { group->setTouchable(false); }, [&] { group->setTouchable(true); }),
              below.get());
    EXPECT_EQ(hitAfter([&] { group->setScale(0); }, [&] { group->setScale(1); }), below.get());
    // The clip ends at x = 40, so the point at 50 falls through although the quad still covers it.
    group->setClipRect(Rect{0, 0, 40, 100});
    EXPECT_EQ(stage.hitTest({50, 50}), below.get());
}

TEST_F(Touches, StayWithTheirFirstTargetAndBubbleEvenOnceItIsHiddenOrGone) {
    auto button = stage.add<Quad>(100, 100);
    const auto other = stage.add<Quad>(100, 100);
    other->setX(200);
    std::string log;
    button->listen(Node::TOUCH, *this, [&] { log += 'b'; });
    other->listen(Node::TOUCH, *this, [&] { log += 'o'; });
    stage.listen(Node::TOUCH, *this, [&] { log += "s "; });

    driver.press({50, 50});
    button->setVisible(false);
    // The finger is now over `other`, yet the hidden button keeps the touch.
    driver.move({250, 50});
    // Gives up the test's own handle along with the place on the stage, so the button may be
    // destroyed while its touch is still going on.
    std::exchange(button, nullptr)->removeFromParent();
    driver.release({250, 50});
    driver.move({260, 50});
    // The release reaches the stage alone, and the last move, with no finger down, reaches nobody.
    EXPECT_EQ(log, "bs bs s ");
}

TEST_F(Touches, OtherFingersAreStationaryWhileOneChanges) {
    using enum TouchPhase;
    using Phases = std::vector<TouchPhase>;
    std::vector<Phases> seen;
    stage.listen(Node::TOUCH, *this, [&](const TouchEvent& event) {
        // Starts a new list per event, so the result shows the number of events as well as their
        // phases.
        seen.emplace_back();
        std::ranges::transform(event.touches, std::back_inserter(seen.back()), &Touch::phase);
    });
    driver.press({1, 1}, 0);
    driver.press({9, 9}, 1);
    driver.release({1, 1}, 0);
    driver.move({8, 8}, 1);
    // The finger that ended is reported once more, in its own event, and is missing from the next.
    EXPECT_EQ(seen,
              (std::vector<Phases>{{Began}, {Stationary, Began}, {Ended, Stationary}, {Moved}}));
}

} // namespace
} // namespace qv
