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
#include "support/Folders.h"
#include "support/GameTest.h"
#include "world/ground/Blocks.h"
#include "world/obstacles/Obstacles.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace qv {

/// The real game on a course with nothing on it but what the test puts there.
class CourseTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Boots, and starts a run that is past its opening jump. The ground is level, except that the
    /// blocks of `route` follow the start blocks; the last of them then repeats.
    void runOnCourse(const std::vector<int>& route = {1}, const std::string& save = veteran()) {
        layCourse(route);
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
    template <class Edit>
    void editContent(const std::string& path, Edit edit) {
        auto content = nlohmann::json::parse(host.files.read(buildFolder() + "/" + path));
        edit(content);
        host.files.overlay(path, content.dump());
    }

    void layCourse(const std::vector<int>& route) {
        std::map<int, int> successors{{route.back(), route.back()}};
        int previous = 1;
        for (const int id : route) {
            successors[std::exchange(previous, id)] = id;
        }
        editContent("content/assets.json", [&](nlohmann::json& assets) {
            for (auto& block : assets["ground"]) {
                if (const auto next = successors.find(block["id"]); next != successors.end()) {
                    block["endConnectors"] = {next->second};
                }
            }
        });
        editContent("content/worldPhases.json", [](nlohmann::json& content) {
            for (auto& phase : content["phases"]) {
                for (const char* key :
                     {"coll", "obst", "plat", "modu", "cols", "npcRun", "npcBush"}) {
                    phase["density"][key] = 0;
                }
            }
        });
    }

    std::deque<int> counters_;
};

} // namespace qv
