#pragma once

#include "app/content/Content.h"
#include "app/content/ContentObstacles.h"
#include "engine/Engine.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/WorldViewPort.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

/// A run over bare level ground, on which a test puts the obstacles itself.
class ObstacleCourse : public GameTest {
protected:
    ObstacleCourse() { useBareFlatWorld(host); }

    void bootAndRun() {
        boot(veteran());
        startRun();
        advance(100);
        ASSERT_TRUE(advanceUntil([this] { return is(FSM::RUNNING); }));
        advance(100);
        groundY = footY();
    }

    /// Puts an obstacle `ahead` of the hero's foot, with its point `height` above the ground.
    ObstacleElement& put(std::string_view id, double ahead, double height = 0, double tilt = 0) {
        ObstacleElement& obstacle =
            obstacles().putObstacleAtPoint(entry(id), footX() + ahead, groundY - height, tilt, 1);
        ec().worldViewPort->updateElementViews();
        return obstacle;
    }

    bool reaches(FSM::State state, Millis limit = 3000) {
        return advanceUntil([&] { return is(state); }, limit);
    }
    bool getsPast(const ObstacleElement& obstacle) {
        const double end = obstacle.right() + 50;
        return advanceUntil([&] { return footX() > end; }, 3000);
    }

    const ObstacleEntry& entry(std::string_view id) { return *c().cnt->cntObstacles->getById(id); }
    Obstacles& obstacles() { return *gsc().obstacles; }
    HeroState& hero() { return *gsc().hero; }
    GameStats& stats() { return ec().gameState->stats; }
    bool is(FSM::State state) { return hero().fsm->is(state); }
    double footX() { return hero().x + hero().downOffsets.front().x; }
    double footY() { return hero().y + hero().downOffsets.front().y; }

    double groundY = 0;
};

} // namespace qv
