/*
 * Tests how missions are read from content, counted, finished, paid and replaced. The fixture lays
 * a mission list over the shipped content, boots, and then drives the game by direct dispatches,
 * by faked movement reports of the hero, or by real touches. Progress is read back from the active
 * slots by position, so an entry lines up with its count only while there is a slot for it and the
 * entries before it are usable. Several tests then end the run or restart, to see which counts are
 * kept.
 */
#include "world/missions/Missions.h"
#include "app/content/Content.h"
#include "app/content/ContentMissions.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "world/missions/BaseMissionCountable.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MissionSlots : public GameTest {
protected:
    /// Boots with these entries, numbered from 1, which all want 100 deeds unless they say so.
    void bootWith(int slots, const std::vector<std::string>& entries) {
        std::string list;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The entry's own text comes after the defaults, so a key that it repeats wins: an
            // entry with "count": 8 wants 8 deeds instead of 100, and one with "id": 0 loses its
            // number from the list.
            list += (i == 0 ? "{" : ", {") + ("\"id\": " + std::to_string(i + 1)) +
                    R"(, "count": 100, "reward": 3, "description": "Do %0", "asset": "JUMP", )" +
                    entries[i] + "}";
        }
        // The overlay must be in place before the boot below, which reads the content.
        host.files.overlay("content/missions.json",
                           "{\"maxActiveMissionsAtTime\": " + std::to_string(slots) +
                               ", \"missions\": [" + list + "]}");
        boot(veteran());
    }

    Missions& missions() { return *gsc().missions; }

    // An empty slot shows up as -1, so that the position of each mission in the list stays
    // visible.
    static std::vector<int> ids(const Missions::List& list) {
        std::vector<int> result;
        for (const auto& mission : list) {
            result.push_back(mission ? mission->baseId : -1);
        }
        return result;
    }

    // Works only while each active slot holds a countable mission: an empty slot has nothing to
    // dereference, and another kind of mission makes the cast throw.
    std::vector<int> counts() {
        std::vector<int> result;
        for (const auto& mission : missions().active) {
            result.push_back(dynamic_cast<BaseMissionCountable&>(*mission).count);
        }
        return result;
    }

    /// What the hero reports at a step that finds it in `state`, `metres` into the run.
    void step(FSM::State state, double metres) {
        // State and distance are set before the notification, because the missions judge the step
        // by both. The distance is kept in pixels, 333 to the metre.
        gsc().hero->fsm->currentState = state;
        ec().gameState->stats.currDistance(metres * 333);
        gsc().hero->movementNotifier.notify();
    }

    // missionToProcess counts from 1, and 0 means that nothing waits, so call this only when a
    // finished mission is still unpaid.
    void payNext() {
        missions().processFinishedMission(
            *missions().finishedMissions.at(missions().missionToProcess - 1));
    }
};

TEST_F(MissionSlots, NewPlayerGetsTheOpeningMissionsAndEveryShippedOneCanBeMade) {
    boot();
    EXPECT_THAT(ids(missions().active), ElementsAre(394, 6, 4));
    // Creation is tried for the whole shipped list, since the slots alone would exercise just
    // three entries.
    for (const MissionEntry* entry : c().cnt->cntMission->missions) {
        EXPECT_NE(missions().createMissionByBaseId(entry->id), nullptr);
    }
}

TEST_F(MissionSlots, WhatIsLeftToDoNeverFallsBelowNothingNorRisesAboveTheGoal) {
    bootWith(1, {R"("type": "Jump", "count": 8)"});
    auto& jumps = dynamic_cast<BaseMissionCountable&>(*missions().active.front());
    // Counts outside the goal are clamped: 11 of 8 leaves 0 and not -3, and -2 of 8 leaves 8 and
    // not 10.
    for (const auto& [done, left] : {std::pair{0, 8}, {3, 5}, {8, 0}, {11, 0}, {-2, 8}}) {
        jumps.count = done;
        EXPECT_EQ(jumps.togo(), left) << done;
    }
}

TEST_F(MissionSlots, EachTypeCountsOnlyItsOwnDeedsAndKeepsWhatCarriesOver) {
    const struct {
        const char* entry;
        // The order of these fields is not the order of events: afterRun is read first, right
        // after the active missions are cleared, and afterRestart comes last.
        int counted, afterRestart, afterRun;
    } cases[] = {
        {R"("type": "GrabCollectable")", 3, 3, 3},
        {R"("type": "GrabCollectable", "itemName": "Moneta")", 2, 2, 2},
        {R"("type": "GrabCollectable", "inOneGame": 1)", 3, 0, 0},
        {R"("type": "GrabCollectableInOneGame", "itemName": "Exp")", 1, 0, 0},
        {R"("type": "UsePowerUp", "itemName": "speedUp")", 1, 1, 1},
        {R"("type": "UsePowerUp", "itemName": "unheardOf", "inOneGame": 1)", 2, 0, 0},
        {R"("type": "PlayGame", "inOneGame": 1)", 1, 1, 0},
        {R"("type": "Jump")", 1, 1, 1},
        {R"("type": "DoubleJump")", 1, 1, 1},
        {R"("type": "Slide")", 0, 0, 0},
        {R"("type": "OmitSecondaryNpc", "npcId": "lis")", 1, 1, 1},
        {R"("type": "GetCaughtBySecondaryNpc")", 2, 2, 2},
        {R"("type": "GetCaughtByPrimaryNpc")", 1, 1, 1},
        {R"("type": "OmitObstacle", "itemName": "Bloto")", 1, 1, 1},
        {R"("type": "JumpOverPlatforms")", 1, 1, 1},
        {R"("type": "FlyFor")", 4, 4, 4},
    };
    std::vector<std::string> entries;
    for (const auto& one : cases) {
        entries.emplace_back(one.entry);
    }
    // With as many slots as entries, all missions are active at once and entry i sits in slot i,
    // so each report below reaches all of them and shows up any that counts a foreign deed.
    bootWith(std::ssize(entries), entries);

    using enum MissionTypes;
    const auto report = [&](MissionTypes type, std::initializer_list<std::string_view> contentIds) {
        for (const std::string_view id : contentIds) {
            missions().dispatch(type, id);
        }
    };
    report(GRAB_COLLECTABLE, {"Moneta", "Moneta", "Exp"});
    report(GRAB_COLLECTABLE_IN_ONE_GAME, {"Moneta", "Moneta", "Exp"});
    report(OMIT_SECONDARY_NPC, {"lis", "dzieciak"});
    report(GET_CAUGHT_SECONDARY_NPC, {"lis", "dzieciak"});
    report(OMIT_OBSTACLE, {"Bloto", "Grabie"});
    for (const MissionTypes type : {PLAY_GAME, GET_CAUGHT_PRIMARY_NPC, JUMP_OVER_PLATFORMS}) {
        missions().dispatch(type);
    }
    // Two different power-ups are used. The mission for speedUp counts one of them, while the one
    // with an unknown item name counts both, as if it named none.
    for (const int powerUp : {9, 6}) {
        missions().dispatch(USE_POWER_UP, powerUp);
    }
    // Each glide is cut to whole metres by itself: 332, 666, 500 and 500 pixels give 0 + 2 + 1 + 1
    // = 4, although together they would make 6.
    for (const double glide : {332, 666, 500, 500}) {
        missions().dispatch(HERO_FLY_FOR, glide);
    }
    // All three types are reported in each state, so a mission has to check the hero's state
    // itself. Jump and DoubleJump each find one match in three reports, and Slide finds none.
    for (const FSM::State state : {FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FALLING}) {
        gsc().hero->fsm->currentState = state;
        for (const MissionTypes type : {HERO_JUMP, HERO_DOUBLE_JUMP, HERO_SLIDE}) {
            missions().dispatch(type, *gsc().hero);
        }
    }

    // The counts are copied at each stage, because clearing and restarting change the missions
    // themselves.
    const std::vector<int> counted = counts();
    missions().clearActiveMissions();
    const std::vector<int> afterRun = counts();
    restart();
    const std::vector<int> afterRestart = counts();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i]);
        EXPECT_EQ(counted.at(i), cases[i].counted);
        EXPECT_EQ(afterRun.at(i), cases[i].afterRun);
        EXPECT_EQ(afterRestart.at(i), cases[i].afterRestart);
    }
}

TEST_F(MissionSlots, RunningCountsInEachOfItsThreePacesOnly) {
    bootWith(1, {R"("type": "RunFor")"});
    double metres = 1;
    // The first report only sets the mark to measure from. The metre before it is not counted,
    // which is why expected starts at 0.
    step(FSM::RUNNING, metres);
    int expected = 0;
    // Each step is one metre further on, and that metre is judged by the state found at its end:
    // the step from ESCAPE_RUN to WALKING adds nothing.
    for (const auto& [state, running] : {std::pair{FSM::RUNNING, true},
                                         {FSM::SUPER_RUNNING, true},
                                         {FSM::ESCAPE_RUN, true},
                                         {FSM::WALKING, false},
                                         {FSM::JUMPING, false},
                                         {FSM::FALLING, false},
                                         {FSM::GLIDING, false},
                                         {FSM::IN_MUD, false}}) {
        step(state, ++metres);
        expected += running ? 1 : 0;
        EXPECT_THAT(counts(), ElementsAre(expected)) << static_cast<int>(state);
    }
}

TEST_F(MissionSlots, DistancesAddUpByStateAndNoMarkSurvivesIntoTheNextRun) {
    bootWith(4, {R"("type": "RunFor")", R"("type": "RunFor", "inOneGame": 1)",
                 R"("type": "JumpFor")", R"("type": "DoubleJumpFor")"});
    step(FSM::RUNNING, 1);
    step(FSM::RUNNING, 10.5);
    step(FSM::JUMPING, 10.9);
    step(FSM::DOUBLE_JUMPING, 11.5);
    step(FSM::FALLING, 12.1);
    step(FSM::RUNNING, 12.2);
    // Running from 1 to 10.5 gives 9 whole metres. A jump is measured between whole-metre marks
    // and goes on through the double jump: 10.9 to 12.2 gives 12 - 10 = 2, and the double jump
    // from 11.5 gives 12 - 11 = 1.
    EXPECT_THAT(counts(), ElementsAre(9, 9, 2, 1));

    step(FSM::JUMPING, 20);
    // Gliding ends a jump as landing does, so 20 to 23 adds 3 at once.
    step(FSM::GLIDING, 23);
    EXPECT_THAT(counts(), ElementsAre(9, 9, 5, 1));

    // This jump is still open when the run ends, and its metre must not be credited to either run.
    step(FSM::JUMPING, 40);
    step(FSM::DOUBLE_JUMPING, 41);
    missions().clearActiveMissions();
    c().engine->init();
    step(FSM::RUNNING, 1);
    step(FSM::RUNNING, 1.5);
    // The half metre left over from the first run and the half metre run here make the tenth. The
    // mission for a single game starts again from 0 and has no whole metre yet.
    EXPECT_THAT(counts(), ElementsAre(10, 0, 5, 1));

    // A jump goes on while the hero falls, and ends when it lands.
    step(FSM::JUMPING, 2);
    step(FSM::FALLING, 3);
    step(FSM::RUNNING, 4.5);
    // From 2 to 4.5 the marks give 4 - 2 = 2, on top of the 5 from before.
    EXPECT_EQ(counts().at(2), 7);
}

TEST_F(MissionSlots, AreaIncludesBothItsBounds) {
    bootWith(5, {R"("type": "FinishGameInArea", "Begin": 100, "End": 200)",
                 R"("type": "FinishGameInArea", "Begin": 101, "End": 200)",
                 R"("type": "FinishGameInArea", "Begin": 50, "End": 100)",
                 R"("type": "FinishGameInArea", "Begin": 50, "End": 99)",
                 R"("type": "FinishGameInArea", "Begin": 50)"});
    // The area is compared in whole metres: 100.9 counts as 100, so it still lies within an End of
    // 100 but not within a Begin of 101. The entry without an End is not finished here either.
    step(FSM::RUNNING, 100.9);
    missions().dispatch(MissionTypes::FINISH_GAME_IN_AREA);
    EXPECT_THAT(ids(missions().finishedMissions), ElementsAre(1, 3));
}

TEST_F(MissionSlots, MissionsCompletedBehindTheWindowsAreEachPaidOnce) {
    bootWith(3, {R"("type": "PlayGame", "count": 1)", R"("type": "PlayGame", "count": 2)",
                 R"("type": "PlayGame", "count": 3)"});
    missions().dispatch(MissionTypes::PLAY_GAME);
    // Holds on to the mission that a window would be showing while the next dispatch adds another
    // to the finished list.
    const auto onShow = missions().finishedMissions.at(0);
    missions().dispatch(MissionTypes::PLAY_GAME);
    missions().processFinishedMission(*onShow);
    // Paying the same mission again must add nothing: two missions at 3 each make the 6 expected
    // below.
    missions().processFinishedMission(*onShow);
    payNext();
    EXPECT_EQ(player().exp, 6);

    missions().dispatch(MissionTypes::PLAY_GAME);
    missions().dismissFirstPaidMission();
    // A new run drops the finished missions that are already paid, but mission 3, finished and
    // still unpaid, has to stay in the list.
    c().engine->init();
    EXPECT_THAT(ids(missions().finishedMissions), ElementsAre(3));
    payNext();
    EXPECT_EQ(missions().missionToProcess, 0);
    EXPECT_EQ(player().exp, 9);
    EXPECT_EQ(player().missions.completedNum, 3);
    EXPECT_THAT(missions().active, IsEmpty());
}

TEST_F(MissionSlots, BrokenEntriesAreLoggedAndAnUnknownTypeHoldsItsSlotUntilARestart) {
    bootWith(2, {R"("type": "Jump", "id": 0)", R"("type": "HeroExhausted")", R"("type": "Jump")",
                 R"("type": "RunFor", "id": 3)", R"("type": "Jump")"});
    // Id 0 is passed over without using up a slot, whereas the unknown type leaves its slot empty.
    // That leaves room for only one of the usable entries until the restart.
    EXPECT_THAT(ids(missions().active), ElementsAre(-1, 3));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ids doubled in content: 3"),
                                          HasSubstr("Invalid baseId of mission: 0"),
                                          HasSubstr("Cannot find mission with type:")));
    restart();
    EXPECT_THAT(ids(missions().active), ElementsAre(3, 5));
    takeErrors();
}

TEST_F(MissionSlots, MissionDoneByTouchesIsPaidReplacedAndNeverReturns) {
    // Like the mission list, the bare world has to be set up before the boot.
    useBareFlatWorld(host);
    bootWith(2, {R"("type": "Jump", "count": 2)", R"("type": "RunFor")", R"("type": "FlyFor")"});
    startRun();
    for (int jump = 0; jump < 2; ++jump) {
        // The pause lets the hero come down, so that each tap starts a jump of its own.
        advance(1500);
        tap();
    }
    EXPECT_THAT(ids(missions().finishedMissions), ElementsAre(1));

    gsc().hero->possibleGameOverByNpc();
    waitFor("NEW MISSION");
    tapText("OKAY");
    waitFor("GAME RESULTS");
    EXPECT_EQ(player().exp, 3);
    restart();
    // Mission 1 is done for good, so mission 3 moves up, while mission 2 keeps the metres it
    // gained during the run.
    EXPECT_THAT(ids(missions().active), ElementsAre(2, 3));
    EXPECT_GT(counts().at(0), 2);
}

} // namespace
} // namespace qv
