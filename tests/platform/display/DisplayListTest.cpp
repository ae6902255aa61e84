/*
 * Pins down the geometry, parentage, events and clip timing of the display tree. Most tests build
 * a small tree under the fixture's stage, change it, and compare bounds, child lists or a log of
 * events. Several listeners alter the tree while an event is still travelling through it, so the
 * order of log entries is part of the contract. Time moves just when a test advances the driver or
 * a scheduler.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"

namespace qv {
namespace {

using testing::ElementsAre;
using DisplayList = RuntimeTest;

TEST_F(DisplayList, BoundsFollowPivotScaleRotationAndSkew) {
    Quad quad(100, 40);
    quad.setPosition(500, 300);
    quad.setPivot(10, 40);
    quad.setScaleX(-2);
    // A local x maps to 500 + (x - 10) * -2, so 0 and 100 become 520 and 320; a local y maps to
    // 300 + (y - 40), from 260 to 300.
    EXPECT_THAT(quad.bounds(), isRect(320, 260, 200, 40));
    quad.setRotation(PI / 2);
    // Around the position the box spans x from -180 to 20 and y from -40 to 0. A quarter turn
    // sends (x, y) to (-y, x), giving 500 to 540 across and 120 to 320 down.
    EXPECT_THAT(quad.bounds(), isRect(500, 120, 40, 200));

    Quad leaning(100, 40);
    leaning.setSkewX(PI / 6);
    // The lower edge, at y = 40, shifts left by 40 * sin(30°) = 20, which widens the box from 100
    // to 120, while the height shrinks by the cosine.
    EXPECT_THAT(leaning.bounds(), isRect(-20, 0, 120, 40 * std::cos(PI / 6)));
}

TEST_F(DisplayList, SizeCountsInvisibleChildrenAndSurvivesZeroAndNegativeValues) {
    Container group;
    group.add<Quad>(10, 10);
    const auto hidden = group.add<Quad>(10, 10);
    hidden->setX(40);
    hidden->setVisible(false);
    // The hidden quad spans 40 to 50 and still counts.
    EXPECT_EQ(group.width(), 50);

    // The scale has to come from the unscaled width of 50: after the first round the current width
    // is zero, and dividing by it would spoil the later ones.
    for (const double width : {0.0, -25.0, 100.0}) {
        group.setWidth(width);
        EXPECT_EQ(group.scaleX(), width / 50);
    }
    Container empty;
    // With no content the height is zero and no scale can reach 30, so the scale stays at 1.
    empty.setHeight(30);
    EXPECT_EQ(empty.scaleY(), 1);
}

TEST_F(DisplayList, BoundsInACousinsSpaceIgnoreAFlattenedAncestor) {
    const auto root = stage.add<Container>();
    const auto left = root->add<Container>();
    const auto right = root->add<Container>();
    const auto quad = left->add<Quad>(10, 20);
    left->setPosition(100, 0);
    right->setPosition(40, 10);
    right->setScale(2);
    // A scale of zero cannot be inverted, so the conversion must go through the nearest shared
    // parent and not by way of the stage.
    root->setScale(0);
    // In the root's space the quad covers x 100 to 110 and y 0 to 20. Less the cousin's (40, 10)
    // and halved for its scale, that is 30 to 35 and -5 to 5.
    EXPECT_THAT(quad->boundsIn(right.get()), isRect(30, -5, 5, 10));
}

TEST_F(DisplayList, AddingAnExistingChildRaisesOrMovesIt) {
    const auto from = stage.add<Container>();
    const auto to = stage.add<Container>();
    const auto a = from->add<Container>();
    const auto b = from->add<Container>();
    int arrivals = 0;
    a->listen(Node::ADDED_TO_STAGE, *this, [&] { ++arrivals; });

    // Adding to the same parent just moves the child to the end, without leaving the stage, so no
    // arrival is announced.
    from->addChild(a);
    EXPECT_THAT(from->children(), ElementsAre(b, a));
    EXPECT_EQ(arrivals, 0);
    to->addChild(a);
    EXPECT_THAT(from->children(), ElementsAre(b));
    EXPECT_EQ(arrivals, 1);
    // `to` now holds `a`, so this would close a loop of parents.
    EXPECT_THROW(a->addChild(to), std::invalid_argument);
}

TEST_F(DisplayList, ANodeThatIsRehomedWhileMovingStillHasOneParent) {
    const auto to = stage.add<Container>();
    const auto node = stage.add<Container>();
    Container pool;
    // Runs in the middle of the move below, after the node has left its old parent, and gives it
    // another parent before `to` has taken it.
    node->listen(Node::REMOVED_FROM_STAGE, *this, [&] { pool.addChild(node); });
    to->addChild(node);
    EXPECT_EQ(node->parent(), to.get());
    EXPECT_EQ(pool.numChildren(), 0U);
}

TEST_F(DisplayList, AddedToStageReachesEachNodeOnceWhileListenersRebuildTheTree) {
    std::string log;
    const auto logged = [&](char name) {
        auto node = std::make_shared<Container>();
        node->listen(Node::ADDED_TO_STAGE, *this, [&log, name] { log += name; });
        return node;
    };
    const auto parent = logged('p');
    const auto first = logged('1');
    const auto dropped = logged('x');
    parent->addChild(first);
    parent->addChild(dropped);
    // This second listener runs while the event is still on its way. The new child arrives on a
    // staged parent and logs 'n' at once, before the dot, and must not be told again when the walk
    // goes on to the children.
    parent->listen(Node::ADDED_TO_STAGE, *this, [&] {
        parent->addChild(logged('n'));
        log += '.';
    });
    // Takes 'x' out before the walk gets to it, so it logs nothing.
    first->listen(Node::ADDED_TO_STAGE, *this, [&] { dropped->removeFromParent(); });
    stage.addChild(parent);
    EXPECT_EQ(log, "pn.1");
}

TEST_F(DisplayList, FramesReachEveryStagedNodeVisibleOrNot) {
    const auto group = stage.add<Container>();
    const auto node = group->add<Container>();
    group->setVisible(false);
    driver.advanceFrames();

    int frames = 0;
    node->listen(Node::ENTER_FRAME, *this, [&] { ++frames; });
    driver.advanceFrames(2);
    group->removeFromParent();
    driver.advanceFrames(10);
    stage.add<Container>()->addChild(group);
    driver.advanceFrames();
    // Two frames while hidden and one after the return; the ten spent off the stage do not count.
    EXPECT_EQ(frames, 3);
}

TEST_F(DisplayList, AClipMovesOnlyWithItsSchedulerAndLoopsOrHolds) {
    const Texture strip = textureOf(runtime, filledBitmap(3, 1));
    const std::vector frames{strip.part({0, 0, 1, 1}), strip.part({1, 0, 1, 1}),
                             strip.part({2, 0, 1, 1})};
    auto clip = std::make_unique<FrameClip>(frames, 10);
    int completions = 0;
    clip->listen(FrameClip::COMPLETE, *this, [&] { ++completions; });
    AnimationScheduler scheduler;
    scheduler.add(*clip);
    // The second adding must have no effect: advanced twice, the clip would stand at another
    // frame.
    scheduler.add(*clip);

    scheduler.advanceTime(0.45);
    // At 10 frames a second, 0.45 seconds pass four frames, and 4 modulo 3 is 1.
    EXPECT_EQ(clip->texture(), frames[1]);
    clip->setLoop(false);
    scheduler.advanceTime(1);
    scheduler.advanceTime(1);
    EXPECT_EQ(clip->texture(), frames[2]);
    // One completion for the wrap in the first advance and one for reaching the end without
    // looping. Holding the last frame adds none.
    EXPECT_EQ(completions, 2);

    clip.reset();
    // The scheduler was given a reference, so a destroyed clip must have left it by now.
    scheduler.advanceTime(1);
}

} // namespace
} // namespace qv
