#pragma once

#include "support/CourseTest.h"

namespace qv {

/// A run over bare level ground, on which a test puts the obstacles itself.
class ObstacleCourse : public CourseTest {
protected:
    ObstacleCourse() { useBareFlatWorld(host); }

    void bootAndRun() {
        runOnCourse();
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

    bool getsPast(const ObstacleElement& obstacle) {
        const double end = obstacle.right() + 50;
        return advanceUntil([&] { return footX() > end; }, 3000);
    }

    const ObstacleEntry& entry(std::string_view id) { return *c().cnt->cntObstacles->getById(id); }
    Obstacles& obstacles() { return *gsc().obstacles; }
    bool is(FSM::State state) { return hero().fsm->is(state); }
    double footX() { return hero().x + hero().downOffsets.front().x; }
    double footY() { return hero().y + hero().downOffsets.front().y; }

    double groundY = 0;
};

} // namespace qv
