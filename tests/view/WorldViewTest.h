#pragma once

#include "app/content/Content.h"
#include "engine/Engine.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "view/Camera.h"
#include "view/WorldView.h"
#include "view/layers/GroundLayer.h"
#include "world/ground/Blocks.h"

namespace qv {

/// The real game, with a hero that is carried about by hand: the camera and the views follow it
/// without the simulation having a say.
class WorldViewTest : public GameTest {
protected:
    /// The animation time of a frame at 60 a second.
    static constexpr double FRAME = 0.0414;

    using GameTest::GameTest;

    GroundLayer& ground() { return *ec().worldView->ground; }
    Camera& camera() { return *ec().camera; }
    HeroState& hero() { return *gsc().hero; }
    Rect area() { return camera().getVisibleArea(); }
    double zoom() { return ec().worldView->scaleX(); }

    void takeOver() {
        c().engine->pauseRendering();
        camera().switchMode(Camera::MODE_NORMAL);
    }

    void putFootAt(double x, double y) {
        hero().x = x - hero().downOffsets.front().x;
        hero().y = y - hero().downOffsets.front().y;
        hero().updateCollisionPoints();
    }

    void showFrames(int count, double animSeconds = FRAME) {
        for (int frame = 0; frame < count; ++frame) {
            ec().worldView->update(animSeconds);
            camera().update(STEPS_PER_FRAME);
        }
    }

    /// Carries the hero along the ground, calling `eachFrame` on the way.
    void carryTo(
        double x, const Callback& eachFrame = [] {}) {
        for (double at = hero().downPoints.front().x; at < x; at += STRIDE) {
            putFootAt(at, gsc().blocks->getGroundLevelForX(at, false));
            ec().gameState->stats.currDistance(hero().x);
            showFrames(1);
            eachFrame();
        }
    }

private:
    static constexpr int STEPS_PER_FRAME = 20;
    static constexpr double STRIDE = 200;
};

} // namespace qv
