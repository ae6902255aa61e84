#pragma once

#include "app/content/Content.h"
#include "app/content/ContentObstacles.h"
#include "app/content/WorldContent.h"
#include "engine/Engine.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/WorldViewPort.h"
#include "run/pursuers/NpcCollection.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "world/ground/Blocks.h"
#include "world/obstacles/Obstacles.h"

#include <deque>

namespace qv {

/// The real game on a course with nothing on it but what the test puts there.
class CourseTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Boots on `layBareCourse`, and starts a run that is past its opening jump.
    void runOnCourse(const std::vector<int>& route = {}, const std::string& save = veteran()) {
        layBareCourse(host, route);
        boot(save);
        startRun();
        ASSERT_TRUE(reaches(FSM::RUNNING));
    }

    HeroState& hero() { return *gsc().hero; }
    NpcPrimaryState& woman() { return *gsc().npcs->primaryNpc; }
    FSM::State state() { return hero().fsm->currentState; }
    GameStats& stats() { return ec().gameState->stats; }
    const RunTuning& tuning() { return hero().tuning; }
    Mediator& buses() { return *ec().hudMediator; }

    bool reaches(FSM::State wanted, Millis limit = 5000) {
        return advanceUntil([&] { return state() == wanted; }, limit);
    }
    void keepWomanWaiting() { woman().waitTimeDuration = 1'000'000; }

    /// Puts an obstacle in the hero's way and lets it run into it.
    void runInto(const std::string& obstacleId, FSM::State expected, double ahead = 900) {
        const double x = hero().x + ahead;
        const double y = gsc().blocks->getGroundLevelForX(x, false);
        gsc().obstacles->putObstacleAtPoint(*c().cnt->cntObstacles->getById(obstacleId), x, y, 0,
                                            1);
        ec().worldViewPort->updateElementViews();
        ASSERT_TRUE(reaches(expected)) << obstacleId;
    }

    /// Counts an event from now on.
    template <class Payload>
    const int& count(EventDispatcher& source, const Event<Payload>& event) {
        int& counter = counters_.emplace_back(0);
        source.listen(event, *this, [&counter] { ++counter; });
        return counter;
    }

private:
    std::deque<int> counters_;
};

} // namespace qv
