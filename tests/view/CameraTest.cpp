/*
 * Runs the camera over a bare flat world and compares the view, area() and zoom(), with values
 * worked out from the hero's place, state and speed. The camera takes a target and then eases the
 * view towards it. Several tests therefore place the hero with putFootAt(), show 300 frames and
 * read the settled view, while the tests of pace call setTarget() and update() themselves.
 * Mountains, ground and sun rays are measured against that same view.
 */
#include "app/assets/Assets.h"
#include "app/assets/Resources.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/display/Image.h"
#include "platform/display/TiledImage.h"
#include "platform/host/Renderer.h"
#include "run/GameState.h"
#include "run/Physics.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "view/WorldViewTest.h"
#include "view/effects/EffectsSunRays.h"
#include "world/ground/BlockGroundElement.h"

#include <array>

namespace qv {
namespace {

class CameraWork : public WorldViewTest {
protected:
    // The y of the flat ground. It grows downwards, so a foot above the ground has a smaller y.
    static constexpr double SURFACE = 800;
    static constexpr int SETTLED = 300;

    CameraWork() {
        // The bare world is put in place first, so that boot() already finds it.
        useBareFlatWorld(host);
        boot(veteran());
        takeOver();
    }
};

TEST_F(CameraWork, EveryRunOpensWideAndHighWithTheGroundInStep) {
    carryTo(5000);
    c().engine->init();
    // At a zoom of 0.45 a stage of 2730 by 1536 shows about 6067 by 3413 units. The ground stands
    // at the negated corner of the view, hence 1000 for -1000.
    EXPECT_EQ(area(), (Rect{0, -1000, 2730 / 0.45, 1536 / 0.45}));
    EXPECT_EQ(ground().position(), (Point{0, 1000}));

    showFrames(SETTLED);
    EXPECT_NEAR(zoom(), 1.5, 0.01);
    // Its left edge stands a little left of the woman, who holds the hero.
    EXPECT_NEAR(area().x, hero().x - 130, 1);
    EXPECT_NEAR(area().y, hero().downPoints[0].y - 900, 1);
    EXPECT_NEAR(ground().leftEdge(), area().x, 1e-6);
}

TEST_F(CameraWork, TheMountainsFollowATwelfthAcrossAndASixtiethUpAndNeverBareTheBottom) {
    const std::vector<TiledImage*> bands = nodesOfType<TiledImage>(*ec().worldView);
    ASSERT_FALSE(bands.empty());
    const Node& range = *bands.front()->parent();
    const double across = bands.front()->tileOffsetX();
    const double up = range.y();
    // Across, the bands shift their own tiling by -1200 / 12 = -100; up and down, their common
    // parent moves, here by 600 / 60 = 10.
    ec().worldView->scrollTo(-1200, 600);
    for (const TiledImage* band : bands) {
        EXPECT_NEAR(band->tileOffsetX() - across, -100, 1e-9);
    }
    EXPECT_NEAR(range.y() - up, 10, 1e-9);

    // The step is dropped whole rather than cut short at the limit, so the 10 from before stays.
    ec().worldView->scrollTo(0, -1e7);
    EXPECT_NEAR(range.y() - up, 10, 1e-9) << "a move that would bare the bottom is not made";
}

TEST_F(CameraWork, TheMountainsStartAtTheWorldsHeightAsHalfAScreenRepeatedWithoutTheirClearTop) {
    c().engine->init();
    const std::vector<TiledImage*> bands = nodesOfType<TiledImage>(*ec().worldView);
    ASSERT_FALSE(bands.empty());
    const Node& range = *bands.front()->parent();
    // Laid at the world's height, then moved a sixtieth of the start view's lift.
    EXPECT_NEAR(range.y(), ec().gameState->world.startBackgroundY + 1000.0 / 60, 1e-6);

    const Texture picture = c().staticData->getResourceTexture("back_100");
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const TiledImage* band : bands) {
        EXPECT_NEAR(band->localBounds().width, c().layouts->stageWidth() / 2, 1e-9);
        top = std::min(top, band->y());
        bottom = std::max(bottom, band->y() + band->localBounds().height);
    }
    EXPECT_NEAR(top, 0, 1e-9);
    // The upper 250 of every 1024 rows are left out, so a picture 1024 high would fill 774.
    EXPECT_NEAR(bottom, picture.height() * (1 - 250.0 / 1024), 1e-6);
}

TEST_F(CameraWork, FramesTheHeroByItsHeightAndSpeed) {
    struct Case {
        double height;
        double speedUp;
        double zoom;
        double focus;
    };
    // The focus rises by what the height exceeds 650: 1050 gives 400 and 3000 gives 2350, while
    // 600 gives nothing. Below the ground the first 100 are ignored, so -400 lowers it by 300.
    // Height takes up to 0.45 off the zoom, half of that at 1050; a speed-up of 1.5 takes off 0.2
    // / 3 and lifts the focus by 50.
    for (const Case& shot : {Case{0, 1, 1, SURFACE},
                             {600, 1, 1, SURFACE},
                             {1050, 1, 1 - 0.45 / 2, SURFACE - 400},
                             {3000, 1, 0.55, SURFACE - 2350},
                             {-400, 1, 1, SURFACE + 300},
                             {0, 1.5, 1 - 0.2 / 3, SURFACE - 50}}) {
        SCOPED_TRACE(shot.height);
        putFootAt(2000, SURFACE - shot.height);
        gsc().physics->time_divide = shot.speedUp;
        showFrames(SETTLED);
        EXPECT_NEAR(zoom(), shot.zoom, 0.001);
        // The focus lies 1300 below the top of the view and the hero about 461 from its left edge.
        // Both are world units and stay the same at the different zooms of the table.
        EXPECT_NEAR(area().y, shot.focus - 1300, 1);
        EXPECT_NEAR(area().x, hero().x - 0.16875 * 2730, 1);
    }
}

TEST_F(CameraWork, LooksAtTheGround925UnitsAheadOfTheHero) {
    // The ground steps 400 down at the first block from x 5000 on.
    constexpr double STEP = 400;
    double stepAt = NAN;
    for (BlockGroundElement* block : gsc().blocks->blocks) {
        // stepAt keeps the first block found, which is where the step begins as long as the blocks
        // are listed from left to right. A block's y and its rect hold separate values and have to
        // move together.
        if (block->x >= 5000) {
            stepAt = std::isnan(stepAt) ? block->x : stepAt;
            block->y += STEP;
            block->rect.y += STEP;
        }
    }
    ASSERT_FALSE(std::isnan(stepAt));
    for (const double beyond : {-20.0, 20.0}) {
        SCOPED_TRACE(beyond);
        // With the step at 5000 the hero would stand at 4055 or 4095, so that the point 925 ahead
        // falls 20 short of the step or 20 beyond it.
        const double heroX = stepAt - 925 + beyond;
        putFootAt(heroX + hero().downOffsets.front().x, SURFACE);
        ASSERT_EQ(hero().x, heroX);
        showFrames(SETTLED);
        EXPECT_NEAR(area().y, SURFACE + (beyond > 0 ? STEP : 0) - 1300, 1);
    }
}

TEST_F(CameraWork, FollowsAFlyingHeroAndThenItsCatcher) {
    putFootAt(2000, -4000);
    hero().fsm->currentState = FSM::GLIDING;
    showFrames(SETTLED);
    EXPECT_NEAR(zoom(), 0.65, 0.001);
    // In flight the focus is the hero's own collision point, and the ground 4800 below its foot no
    // longer counts.
    EXPECT_NEAR(area().y, hero().getSimpleCollisionPointY() - 1300, 1);

    hero().fsm->currentState = FSM::CATCHING_BY_PRIM_NPC;
    // A direct move is kept as an offset: 300 frames later the view still stands 200 further left.
    camera().directMove(-200, 0);
    showFrames(SETTLED);
    const NpcPrimaryState& woman = *gsc().npcs->primaryNpc;
    EXPECT_NEAR(zoom(), 0.65, 0.001);
    EXPECT_NEAR(area().x, woman.x - 300 - 0.16875 * 2730 - 200, 1);
    EXPECT_NEAR(area().y, woman.downPoints[0].y - 1300, 1);
}

TEST_F(CameraWork, EasesTowardsTheHeroAtThePaceOfItsState) {
    // One sub-step covers a twentieth of the way across, and a share of that up or down that
    // is smaller in the air; the zoom's pace hands over along a sixty-sixth of the way a frame.
    struct Case {
        FSM::State state;
        double acrossShare;
        double upShare;
        FSM::State next;
        double zoomStep;
    };
    // The pace is moved first and then used: 0.015 of the way from 1.3 to 0.8 gives 1.2925, and
    // the zoom changes by -0.35 * 0.015 * 0.03 * 1.2925, about -0.0002.
    const double towardsAir = (0.65 - 1) * 0.015 * 0.03 * (1.3 + (0.8 - 1.3) * 0.015);
    const double towardsGround = (1 - 0.65) * 0.015 * 0.03 * (0.8 + (1.3 - 0.8) * 0.015);
    for (const Case& pace : {Case{FSM::RUNNING, 0.05, 0.04, FSM::GLIDING, towardsAir},
                             {FSM::GLIDING, 0.05, 0.035, FSM::RUNNING, towardsGround}}) {
        SCOPED_TRACE(static_cast<int>(pace.state));
        hero().fsm->currentState = pace.state;
        putFootAt(2000, SURFACE);
        showFrames(SETTLED);
        const Rect settled = area();
        putFootAt(2600, SURFACE + 400);
        camera().setTarget(0);
        camera().update(1);
        EXPECT_NEAR(area().x - settled.x, 600 * pace.acrossShare, 0.01);
        // On the run the first 100 below the ground are ignored, so the target drops 300 and one
        // step covers 12. In the air it drops the full 400 and the step covers 14.
        const double rise = pace.state == FSM::RUNNING ? 300 : 400;
        EXPECT_NEAR(area().y - settled.y, rise * pace.upShare, 0.01);

        putFootAt(2000, SURFACE);
        showFrames(SETTLED);
        const double before = zoom();
        hero().fsm->currentState = pace.next;
        camera().setTarget();
        camera().update(1);
        EXPECT_NEAR(zoom() - before, pace.zoomStep, 1e-9);
    }
}

TEST_F(CameraWork, TheGroundFocusMovesAtMostFifteenAFrameUnitInWholeFrameUnits) {
    struct Case {
        double below;
        double animSeconds;
        double moved;
    };
    // One FRAME closes a tenth of the gap, 20 of 200 or 9 of 90, but no more than 30, as for 600.
    // A time of 0.016 holds no whole unit and moves nothing, and a whole second is held to 150,
    // five times the most of one FRAME.
    for (const Case& frame : {Case{600, FRAME, 30},
                              {600, 0.016, 0},
                              {600, 1, 150},
                              {200, FRAME, 20},
                              {-90, FRAME, -9}}) {
        SCOPED_TRACE(frame.below);
        SCOPED_TRACE(frame.animSeconds);
        // Coming back to the run view puts the focus at the foot, while the ground lies below.
        putFootAt(2000, SURFACE - frame.below);
        camera().switchMode(Camera::MODE_GAME_START);
        camera().switchMode(Camera::MODE_NORMAL);
        camera().setTarget(frame.animSeconds);
        // So large a step brings the view onto its target in one call, and area().y then shows the
        // focus itself.
        camera().update(100'000);
        EXPECT_NEAR(area().y, SURFACE - frame.below + frame.moved - 1300, 1e-6);
    }
}

TEST_F(CameraWork, SunRaysHangInARowAheadAndGoAtTheFirstCheckAfterTheViewPassesThem) {
    putFootAt(2000, SURFACE);
    showFrames(SETTLED);
    ground().effectsSunRays->init();
    const Texture& ray = c().assets->getScaledTexture("par_ray");
    const auto rays = [&] {
        std::vector<Image*> found;
        for (Image* image : nodesOfType<Image>(*ground().frontLayer)) {
            if (image->texture() == ray) {
                found.push_back(image);
            }
        }
        return found;
    };
    const std::vector<Image*> laid = rays();
    ASSERT_EQ(laid.size(), 6U);
    const auto& onTop = ground().frontLayer->children();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(onTop[onTop.size() - 6 + i].get(), laid[i]);
        // Ray i lies less than 30 beyond 1650 + 60 * i, which leaves more than 30 between
        // neighbours.
        EXPECT_GE(laid[i]->x() - ground().leftEdge(), 1650 + 60.0 * static_cast<double>(i));
        EXPECT_LT(laid[i]->x() - ground().leftEdge(), 1680 + 60.0 * static_cast<double>(i));
        EXPECT_NEAR(laid[i]->y(), -ground().y() - 1000, 1e-9);
        EXPECT_GE(laid[i]->rotation(), -0.31 * PI);
        EXPECT_LE(laid[i]->rotation(), -0.3 * PI);
        EXPECT_GE(laid[i]->scaleX() * ray.width(), 2300);
        EXPECT_LT(laid[i]->scaleX() * ray.width(), 2800);
        EXPECT_GE(laid[i]->scaleY() * ray.height(), 50);
        EXPECT_LT(laid[i]->scaleY() * ray.height(), 170);
        EXPECT_EQ(laid[i]->blendMode(), BlendMode::Add);
    }

    // Half of them fall behind the view's left edge; the checks come 5 s after the rays are laid
    // and every 4 s after that, while the rays pulse.
    std::array<double, 6> faintest{1, 1, 1, 1, 1, 1};
    std::array<double, 6> brightest{};
    // Time passes in steps of at most 50 ms, 4999 as 99 * 50 + 49, so that the alphas are sampled
    // along the way and the total stays exact.
    const auto wait = [&](Millis time) {
        for (Millis waited = 0; waited < time; waited += std::min<Millis>(50, time - waited)) {
            advance(std::min<Millis>(50, time - waited));
            for (std::size_t i = 0; i < laid.size(); ++i) {
                if (laid[i]->parent() != nullptr) {
                    faintest[i] = std::min(faintest[i], laid[i]->alpha());
                    brightest[i] = std::max(brightest[i], laid[i]->alpha());
                }
            }
        }
    };
    // The settled view keeps its distance to the hero, so moving the foot by the gap between x and
    // the left edge brings that edge to x. The frames shown here do not bring the next check
    // nearer: the full wait still follows.
    const auto passTo = [&](double x) {
        putFootAt(hero().downPoints.front().x + x - ground().leftEdge(), SURFACE);
        showFrames(SETTLED);
    };
    passTo((laid[2]->x() + laid[3]->x()) / 2);
    wait(4999);
    EXPECT_EQ(rays().size(), 6U);
    wait(1);
    EXPECT_EQ(rays(), (std::vector<Image*>{laid[3], laid[4], laid[5]}));
    passTo(laid[5]->x() + 10);
    wait(3999);
    EXPECT_EQ(rays().size(), 3U);
    wait(1);
    EXPECT_TRUE(rays().empty());

    for (std::size_t i = 0; i < laid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(faintest[i], 0.02);
        EXPECT_LE(brightest[i], 0.17 + 0.25);
        // The last three rays are watched for 9 s, longer than the slowest rise and fall of 2 *
        // 3.5 = 7 s, so both ends of their pulse are seen. The first three get 5 s, which may be
        // too short.
        if (i >= 3) {
            EXPECT_NEAR(brightest[i] - faintest[i], 0.25, 0.01) << "a ray pulses by a quarter";
        }
    }
}

TEST_F(CameraWork, EachRaysLengthBreadthTiltPlaceAndPulseSpanTheirWholeRanges) {
    putFootAt(2000, SURFACE);
    showFrames(SETTLED);
    const Texture& texture = c().assets->getScaledTexture("par_ray");
    // The rays draw their looks once for the application, so a set of rays made at either end
    // of the random draws shows the ranges whole.
    for (const double r : {0.0, 1.0}) {
        SCOPED_TRACE(r);
        host.random.fixed = r;
        EffectsSunRays rays(c(), ground());
        rays.init();
        host.random.fixed.reset();
        const auto& onTop = ground().frontLayer->children();
        ASSERT_GE(onTop.size(), 6U);
        // At r = 0 a ray pulses between 0.02 and 0.27 and takes 1.5 s one way; at r = 1 it goes
        // between 0.17 and 0.42 in 3.5 s.
        const double base = 0.02 + 0.15 * r;
        const double swing = 1.5 + 2 * r;
        std::vector<Image*> laid;
        for (std::size_t i = 0; i < 6; ++i) {
            auto& ray = dynamic_cast<Image&>(*onTop[onTop.size() - 6 + i]);
            laid.push_back(&ray);
            EXPECT_EQ(ray.texture(), texture);
            EXPECT_NEAR(ray.scaleX() * texture.width(), 2300 + 500 * r, 1e-6) << i;
            EXPECT_NEAR(ray.scaleY() * texture.height(), 50 + 120 * r, 1e-6) << i;
            EXPECT_NEAR(ray.pivotX(), 0.95 * texture.width(), 1e-9) << i;
            EXPECT_NEAR(ray.pivotY(), 0.5 * texture.height(), 1e-9) << i;
            EXPECT_NEAR(ray.rotation(), -PI * (0.3 + 0.01 * r), 1e-9) << i;
            EXPECT_NEAR(ray.x() - ground().leftEdge(),
                        1650 + 60.0 * static_cast<double>(i) + 30 * r, 1e-6)
                << i;
            // Each starts at the point of its rise that the draw gives.
            EXPECT_NEAR(ray.alpha(), base + 0.25 * r, 1e-9) << i;
        }
        // Eased in and out: a sixteenth of the way a quarter of the time on, half way at half.
        c().tweens.advance(swing / 4);
        for (const Image* ray : laid) {
            // At r = 0 the ray starts at the bottom and has risen a sixteenth, to 0.035625; at r =
            // 1 it starts at the top and has fallen a sixteenth, to 0.404375.
            EXPECT_NEAR(ray->alpha(), base + 0.25 * std::abs(r - 0.0625), 1e-6) << "a quarter";
        }
        c().tweens.advance(swing / 4);
        for (const Image* ray : laid) {
            EXPECT_NEAR(ray->alpha(), base + 0.125, 1e-6) << "half way";
        }
        c().tweens.advance(swing / 2);
        for (const Image* ray : laid) {
            EXPECT_NEAR(ray->alpha(), base + 0.25 * (1 - r), 1e-6) << "a swing on";
        }
        for (Image* ray : laid) {
            ray->removeFromParent();
        }
    }
}

TEST_F(CameraWork, AStallOfAMinuteDoesNotOvershootTheZoom) {
    showFrames(10, 150);
    EXPECT_NEAR(zoom(), 1, 0.01);
}

TEST_F(CameraWork, OutrunningTheGroundKeepsTheFocusAndTheChain) {
    putFootAt(2000, SURFACE);
    showFrames(SETTLED);
    // The hero jumps 58000 ahead. The blocks have to be carried on until they reach under the
    // right edge of the view, or there would be no ground level to find there.
    putFootAt(60'000, SURFACE);
    showFrames(SETTLED);
    EXPECT_NEAR(area().y, SURFACE - 1300, 1);
    EXPECT_EQ(gsc().blocks->getGroundLevelForX(area().right(), false), SURFACE);
}

} // namespace

} // namespace qv
