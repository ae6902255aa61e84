/*
 * Plays a run with recorders in place of the game service and analytics, then checks what
 * pick-ups, jabs, flights and pursuers report to them, to the audio and to the missions.
 * runWithMissions() comes first in a test: it patches the content, starts the run, signs in and
 * drops what was reported so far. After that, achievements() and sounds() hand out only the news
 * since their last call, so where a test calls them decides what it sees.
 */
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/powerups/PowerUpCollection.h"
#include "support/CourseTest.h"
#include "support/RecordingServices.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

/// What a run tells the loudspeaker, the game service, analytics and the missions.
class RunReports : public CourseTest {
protected:
    RunReports() {
        host.device.manufacturerName = "Android";
        host.device.online = true;
        host.services.playGames = &service;
        host.services.analytics = &analytics;
    }

    /// The missions are numbered from 1, and none is ever completed.
    void runWithMissions(const Names& missions) {
        // A mission arrives as bare JSON fields and is wrapped with the common ones, for example
        // {"count": 100, "asset": "JUMP", "id": 1, "type": "UsePowerUp"}.
        std::string list;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            list += (i == 0 ? "" : ",") + (R"({"count": 100, "asset": "JUMP", "id": )" +
                                           std::to_string(i + 1) + ", " + missions[i] + "}");
        }
        // Room for nine active missions lets the whole list count at the same time, so
        // missionCounts() has an entry for each of them.
        patchContent(host, "missions.json",
                     R"({"maxActiveMissionsAtTime": 9, "missions": [)" + list + "]}");
        // Both ratios at 1 take chance out of the meetings with pursuers.
        patchContent(host, "worlds.json",
                     R"({"1": {"npcSuccessRatio": 1, "npcAppearFromLeftRatio": 1}})");
        runOnCourse();
        keepWomanWaiting();
        service.dispatch(PlayGames::SIGN_IN_SUCCEEDED);
        advance(6000);
        forget();
    }

    void forget() {
        // Called for their side effects: the pending achievements go out and are taken, and the
        // sounds so far are marked as heard.
        achievements();
        sounds();
        analytics.hits.clear();
    }

    /// These two give what is new since they were last asked.
    Names achievements() {
        // Achievements are handed to the service here, at the moment of asking, so the recorder
        // has to be read after both calls.
        gsc().achievements->doPostAchievements();
        gsc().achievements->doUnlockAchievements();
        return service.takeCalls();
    }
    Names sounds() {
        Names names = host.audio.playedNames();
        // The audio keeps the whole list, so the old length marks where the news begins: with 5
        // names heard before and 7 now, the last 2 are returned.
        const auto heardBefore = std::exchange(soundsHeard_, std::ssize(names));
        return {names.begin() + heardBefore, names.end()};
    }

    std::vector<int> missionCounts() {
        std::vector<int> counts;
        for (const auto& [id, record] : player().missions.activeMissions) {
            counts.push_back(record.count.value_or(0));
        }
        return counts;
    }

    void meetFox() {
        gsc().npcs->setChances(0, 1);
        gsc().npcs->createNpcInBush(hero().x + 3000, hero().y + hero().sizeY + 56, 0, 0);
        // Back to no chance at all, so that bushes met later bring nobody that the test did not
        // ask for.
        gsc().npcs->setChances(0, 0);
        waitUntilAlone();
    }
    void meetBoy() {
        gsc().npcs->putRandomNpc();
        waitUntilAlone();
    }
    void waitUntilAlone() {
        // Without this check a pursuer that never appeared would pass for one that has come and
        // gone.
        ASSERT_FALSE(gsc().npcs->activeNpcs.empty());
        ASSERT_TRUE(advanceUntil([&] { return gsc().npcs->activeNpcs.empty(); }));
    }

    RecordingPlayGames service;
    RecordingAnalytics analytics;

private:
    std::ptrdiff_t soundsHeard_ = 0;
};

TEST_F(RunReports, EachPickUpIsHeardTrackedAndCountedByMissions) {
    runWithMissions({R"("type": "UsePowerUp")", R"("type": "UsePowerUp", "itemName": "worm")"});
    const struct {
        const char* id;
        const char* action;
        const char* sound;
    } pickUps[] = {{"worm", "worm", "PowerWorm"},          {"battery", "battery", "PowerBattery"},
                   {"coins", "coins", "PowerDoubleCoins"}, {"speedUp", "speed", "PowerSpeed"},
                   {"magness", "magness", nullptr},        {"clock", "clock", nullptr}};
    for (const auto& [id, action, sound] : pickUps) {
        SCOPED_TRACE(id);
        stats().grab(*c().cnt->cntCollectables->getById(id));
        // Rows without a sound leave the list unread. They stand last, so whatever they played
        // would turn up in the exact check after the clock is triggered, which allows just its own
        // sound.
        if (sound) {
            EXPECT_THAT(sounds(), ElementsAre(StartsWith(sound)));
        }
        EXPECT_THAT(std::exchange(analytics.hits, {}),
                    ElementsAre("game/gotCollectablePowerup/" + std::string(action) + "/1"));
    }
    // The mission without an item name counts all six pick-ups, the other one just the worm.
    EXPECT_THAT(missionCounts(), ElementsAre(6, 1));
    EXPECT_THAT(achievements(), IsEmpty());

    buses().wndToState.clockPowerUpTrig();
    EXPECT_THAT(sounds(), ElementsAre("PowerSlowMotion"));
    EXPECT_THAT(achievements(), ElementsAre("unlock SlowDownYouChicken"));
}

TEST_F(RunReports, EachJabIsHeardTrackedAndCountedTowardsItsAchievements) {
    runWithMissions({R"("type": "UsePowerUp")"});
    const std::string jabUsed = "increment UseJABXTimes 1";
    const struct {
        int id;
        const char* name;
        Names sounds;
        Names achievements;
    } jabs[] = {
        {PowerUp::MASK_ID, "npcMask", {}, {jabUsed}},
        {PowerUp::BANANA_ID, "banana", {}, {jabUsed}},
        {PowerUp::SNACK_ID, "snack", {"PowerSnack"}, {jabUsed, "increment EatSnackXTimes 1"}},
        {PowerUp::GRANADE_ID, "grenade", {"PowerGranade", "PowerGranadeCough"}, {jabUsed}},
        {PowerUp::RESSURECT_ID,
         "ressurect",
         {"PowerRessurection"},
         {"increment UseSecondChanceXTimes 1"}},
        {PowerUp::TORNADO_ID, "tornado", {"PowerTwister"}, {jabUsed}},
    };
    for (const auto& jab : jabs) {
        SCOPED_TRACE(jab.name);
        // Gives the previous jab time to play out, so that its late sounds and reports are dropped
        // by forget(). The tornado comes last because it carries the hero off the ground.
        advance(1500);
        forget();
        gsc().powerUp->addPowerUp(jab.id);
        gsc().powerUp->usePowerUp(jab.id);
        EXPECT_EQ(sounds(), jab.sounds);
        EXPECT_THAT(achievements(), UnorderedElementsAreArray(jab.achievements));
        EXPECT_THAT(analytics.hits,
                    ElementsAre("game/jabPowerupUse/" + std::string(jab.name) + "/1"));
    }
    EXPECT_THAT(missionCounts(), ElementsAre(6));

    ASSERT_TRUE(reaches(FSM::GLIDING));
    EXPECT_THAT(sounds(), Contains("PowerTwisterShot"));
    EXPECT_THAT(achievements(), ElementsAre("unlock UseYourWings"));
    // The tornado's own count is kept with the player; the service has been told of a used jab,
    // not of a tornado.
    EXPECT_EQ(player().achievements[AchievementTypes::USE_TORNADO_X_TIMES], 1);
}

TEST_F(RunReports, OnlyFoodTitledAsAnAppleCountsTowardsTheApples) {
    runWithMissions({});
    stats().grab(*c().cnt->cntCollectables->getById("Gruszka"));
    EXPECT_THAT(achievements(), IsEmpty());
    stats().grab(*c().cnt->cntCollectables->getById("Jablko"));
    EXPECT_THAT(achievements(), ElementsAre("increment EatAppleXTimes 1"));
}

TEST_F(RunReports, ASpinInTheTornadoCountsAsFlightBeforeTheShot) {
    runWithMissions({});
    gsc().powerUp->addPowerUp(PowerUp::TORNADO_ID);
    gsc().powerUp->usePowerUp(PowerUp::TORNADO_ID);
    // Drops the report of the used jab, which would otherwise stand beside the one for the flight.
    forget();
    advance(1000);
    ASSERT_TRUE(hero().fsm->is(FSM::TORNADO));
    EXPECT_THAT(achievements(), ElementsAre("unlock UseYourWings"));
}

TEST_F(RunReports, EachPursuersCatchOrMissIsHeardAndCountedForThatPursuer) {
    runWithMissions({R"("type": "GetCaughtBySecondaryNpc", "npcId": "dzieciak")",
                     R"("type": "GetCaughtBySecondaryNpc", "npcId": "lis")",
                     R"("type": "OmitSecondaryNpc", "npcId": "lis")",
                     R"("type": "GetCaughtByPrimaryNpc")"});
    meetBoy();
    EXPECT_THAT(sounds(), IsSupersetOf({"BoyReadyToAttack", "BoyCatchesHero"}));
    EXPECT_THAT(achievements(), IsEmpty());
    EXPECT_THAT(missionCounts(), ElementsAre(1, 0, 0, 0));

    meetFox();
    EXPECT_THAT(sounds(), Contains("FoxCatchesHero"));
    EXPECT_THAT(achievements(), ElementsAre("increment GetCaughtByFoxXTimes 1"));
    // The shield makes the second fox miss, which moves the count of the third mission and leaves
    // the second at 1.
    hero().hasRessurectShield = true;
    meetFox();
    EXPECT_THAT(sounds(), Contains("FoxMissHero"));
    EXPECT_THAT(missionCounts(), ElementsAre(1, 1, 1, 0));

    gsc().powerUp->addPowerUp(PowerUp::MASK_ID);
    meetBoy();
    // Contains, because this list also holds whatever the shielded meeting and the use of the mask
    // reported.
    EXPECT_THAT(achievements(), Contains("increment CheatBoyWithMaskXTimes 1"));

    // Puts the woman on her own ground just behind the hero with no waiting left, so that she
    // catches him soon.
    woman().x = hero().x - 150;
    woman().y = woman().starty;
    woman().waitTimeDuration = 0;
    ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC));
    EXPECT_THAT(sounds(), Contains("HeroCought"));
    // The first count is still 1: the boy deceived by the mask did not count as a catch.
    EXPECT_THAT(missionCounts(), ElementsAre(1, 1, 1, 1));
}

TEST_F(RunReports, TheRunThatCompletesTheTotalDistanceUnlocksItsAchievement) {
    runWithMissions({});
    // The run's own distance brings the total to exactly 10,000: after 40 m, for example, 9,960
    // are stored. Reaching the mark is enough; it need not be passed.
    player().statistics.setIntValue(PlayerStatsTypes::RUN_DIST_TOTAL, 10'000 - stats().distance);
    gsc().gameState->credit->runOver();
    EXPECT_THAT(achievements(), Contains("unlock RunForXMetres"));
}

} // namespace
} // namespace qv
