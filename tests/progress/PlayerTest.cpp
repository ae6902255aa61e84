/*
 * Checks the rules of the player's model: levels and their rewards, the purse, jabs, missions and
 * statistics. A test starts the game as far as the main model, either without a save or with a
 * JSON text that passes through the real loading, then calls the model and looks at its fields,
 * its serialised form or the errors it logged. Loading is itself under test, since it pays pending
 * level-ups and corrects experience before a test gets hold of the player. The last two tests pin
 * the wording of the profile's lines.
 */
#include "platform/core/Numbers.h"
#include "progress/ProgressTest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace qv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PlayerModel = ProgressTest;
using Stats = PlayerStatsTypes;

TEST_F(PlayerModel, ANewPlayerStartsAtLevelOneWithItsObstacles) {
    start();
    EXPECT_FALSE(model().appEverLaunched);
    EXPECT_EQ(player().levelId, 1);
    EXPECT_EQ(player().unlockedSlotsCount, 1);
    EXPECT_EQ(player().newObstacles.size(), 10u);
    EXPECT_FALSE(player().isAnyPowerUpUnlocked());
    EXPECT_TRUE(model().settings.musicEnabled);
    // A start without a save must not create one; the first write is left to a later event.
    EXPECT_EQ(host.files.writes, 0);
}

TEST_F(PlayerModel, PendingLevelUpsArePaidAtLoadWithoutLosingTheOtherRecords) {
    // The save names no coins, so the 1150 found below are entirely the rewards for the two steps
    // from level 1 to level 3, and they count as collected coins in the statistics too.
    startWith(R"({"player": {"level": 1, "exp": 40}, "store": {"likedQuorvel": true}})");

    EXPECT_EQ(player().levelId, 3);
    EXPECT_EQ(player().getCoins(), 1150);
    EXPECT_EQ(player().statistics.getIntValue(Stats::COINS_COLL_TOTAL), 1150);
    EXPECT_THAT(player().newPowerUps, ElementsAre("speedUp"));
    EXPECT_THAT(player().newCollectables, ElementsAre("Jablko"));
    EXPECT_THAT(player().newActions, ElementsAre("how-to-fly"));
    EXPECT_EQ(player().powerUpLevel(9), 1);
    EXPECT_FALSE(player().isAnyPowerUpUnlocked()) << "the speed-up is no jab";
    EXPECT_EQ(host.files.writes, 2);
    // Paying the level-ups writes the file while the game is still starting. The store record must
    // be in the model by then, or its default would be written over the true value.
    EXPECT_THAT(savedJson(), HasSubstr(R"("likedQuorvel":true)"));
}

TEST_F(PlayerModel, LoadingRaisesExperienceToTheLevelAndUnlocksItsJabsQuietly) {
    // 20 points are too few for level 7, and the level wins: experience is raised to 225. Jabs
    // that belong to the level are unlocked without being announced as new, whereas the real
    // levelUp() below does announce its banana.
    startWith(R"({"player": {"level": 7, "exp": 20}})");
    EXPECT_EQ(player().exp, 225);
    EXPECT_TRUE(player().isAnyPowerUpUnlocked());
    EXPECT_TRUE(player().newJABs.empty());

    player().levelUp();
    EXPECT_THAT(player().newJABs, ElementsAre("banana"));
    EXPECT_EQ(player().powerUpLevel(5), 1);
}

TEST_F(PlayerModel, LevelsEndWithTheTable) {
    // This is the largest 32-bit signed number, so one more point would wrap to a negative value
    // if the sum were not limited. Level 50 is the last, and levelUp() must stop there however
    // much experience is left.
    startWith(R"({"player": {"level": 49, "exp": 2147483647}})");
    player().addExp(1);
    player().levelUp();
    EXPECT_EQ(player().levelId, 50);
    EXPECT_GT(player().exp, 0);
    EXPECT_FALSE(player().levelUpAvailable());
}

TEST_F(PlayerModel, OverspendingEmptiesThePurseWithoutAnEventOrAStatistic) {
    startWith(veteran(1, 100));
    int changes = 0;
    // Despite its name the event also fires when coins are taken, which is why the successful
    // payment of 40 counts as one change.
    player().listen(Player::EVENT_COINS_ADDED, player(), [&changes] { ++changes; });
    player().delCoins(40);
    // 100 - 40 leaves 60, less than the 100 asked for. The purse drops to 0 and the error gives
    // both numbers, but the 60 lost are not booked as spent.
    player().delCoins(100);

    EXPECT_EQ(player().getCoins(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player().statistics.getIntValue(Stats::COINS_SPENT), 40);
    EXPECT_THAT(takeErrors(), ElementsAre("Tried to delete more coins than player has! 100 60"));
}

TEST_F(PlayerModel, DailyActivityCountsFromTheStartThatLastReportedIt) {
    constexpr Millis HOUR = 3'600'000;
    RecordingAnalytics analytics;
    host.device.manufacturerName = "Android";
    host.device.online = true;
    host.services.analytics = &analytics;
    // Acts as one launch at the given hour and returns the hour of the last report. Saving is
    // needed because the next launch knows that hour only from the file.
    const auto hourOfReportAfterStartAt = [this](Millis hour) {
        host.clock.setWallMillis(hour * HOUR);
        start();
        model().saveManager.saveData();
        return model().settings.lastLogin / HOUR;
    };
    EXPECT_EQ(hourOfReportAfterStartAt(100), 100);
    EXPECT_EQ(hourOfReportAfterStartAt(123), 100);
    // 124 - 100 is exactly 24 hours, which is not enough; 125 is the first hour that reports
    // again. Together with the very first launch that makes the two hits counted below.
    EXPECT_EQ(hourOfReportAfterStartAt(124), 100) << "a day is not more than a day";
    EXPECT_EQ(hourOfReportAfterStartAt(125), 125);
    EXPECT_EQ(std::ranges::count(analytics.hits, "player/model/DAU/1"), 2);
}

TEST_F(PlayerModel, UsedUpJabsAndFinishedMissionsStayThatWay) {
    start();
    player().powerUps.addPowerUp(5);
    player().powerUps.removePowerUp(5);
    // Removing a jab that is already used up must leave the count at 0 and not take it below.
    player().powerUps.removePowerUp(5);
    MissionsPlayerState& missions = player().missions;
    missions.createNewMission(3);
    missions.updateMission(3, 2);
    missions.finishMission(3);
    // Finishing twice must not raise completedNum again, and the later update must not bring the
    // mission back: its record holds just the finished mark, without the count of 2.
    missions.finishMission(3);
    missions.updateMission(3, 9);

    EXPECT_EQ(player().powerUps.getPowerUpCount(5), 0);
    EXPECT_EQ(missions.completedNum, 1);
    EXPECT_THAT(player().serializeToJson(),
                HasSubstr(R"("powerUp":{"5":null},"missions":{"3":{"finished":true}})"));
    EXPECT_THAT(takeErrors(), ElementsAre("Cannot find mission with id: 3"));
}

TEST_F(PlayerModel, StatisticsKeepTheirBestAndNeverHoldANumberThatIsNotFinite) {
    start();
    PlayerStatistics& stats = player().statistics;
    const double infinity = std::numeric_limits<double>::infinity();
    // 5.5 replaces 3 and 4 is too small. Infinity would win the comparison, so it has to be
    // refused explicitly, as does the value that is not a number.
    for (const double height : {3.0, 5.5, 4.0, infinity, NOT_A_NUMBER}) {
        stats.setNumValueIfBigger(Stats::JUMP_HIGHEST, height);
    }
    // A plain set has no best value to fall back on, so here both turn into 0. JSON has no
    // notation for either.
    stats.setValue(Stats::RUN_DIST_AVG, infinity);
    stats.setValue(Stats::RUN_SERIE_AVG_DIST, NOT_A_NUMBER);
    EXPECT_THAT(player().serializeToJson(), HasSubstr(R"("stats":{"jh":5.5,"rda":0,"rsa":0})"));
}

TEST_F(PlayerModel, EveryStatisticIsReadFromItsOwnKeyAndWordedForTheProfile) {
    // A save holding 2 under each key, and the lines that the profile shows for 2 and for 1.
    const std::tuple<std::string, std::string, std::string> lines[] = {
        {"rdt", "RUNS TOTAL: 2 RUNS", "RUNS TOTAL: 1 RUN"},
        {"rdtt", "TOTAL DISTANCE RUN: 2 M", "TOTAL DISTANCE RUN: 1 M"},
        {"rdl", "LAST RUN DISTANCE: 2 M", "LAST RUN DISTANCE: 1 M"},
        {"rda", "DISTANCE AVERAGE: 2.00 M", "DISTANCE AVERAGE: 1.00 M"},
        {"rdb", "BEST RUN: 2 M", "BEST RUN: 1 M"},
        {"rcb", "MOST COINS COLLECTED: 2 COINS", "MOST COINS COLLECTED: 1 COIN"},
        {"rcx", "MOST STARS GRABBED: 2 XPS", "MOST STARS GRABBED: 1 XPS"},
        {"rce", "MOST EGGS COLLECTED: 2 EGGS", "MOST EGGS COLLECTED: 1 EGG"},
        {"rsa", "AVERAGE SERIE-5 DISTANCE: 2.00 M", "AVERAGE SERIE-5 DISTANCE: 1.00 M"},
        {"rsb", "BEST SERIE-5: 2.00 M", "BEST SERIE-5: 1.00 M"},
        {"mst", "MISSIONS DONE: 2 MISSIONS", "MISSIONS DONE: 1 MISSION"},
        {"msx", "TOTAL STARS FROM MISSIONS: 2 STARS", "TOTAL STARS FROM MISSIONS: 1 STAR"},
        {"mss", "MISSIONS SKIPPED: 2 MISSIONS", "MISSIONS SKIPPED: 1 MISSION"},
        {"ct", "TOTAL COINS COLLECTED: 2 COINS", "TOTAL COINS COLLECTED: 1 COIN"},
        {"cs", "COINS SPENT: 2 COINS", "COINS SPENT: 1 COIN"},
        {"jt", "TOTAL JUMPS: 2 JUMPS", "TOTAL JUMPS: 1 JUMP"},
        {"jh", "HIGHEST JUMP: 2.00 M", "HIGHEST JUMP: 1.00 M"},
        {"ft", "TOTAL FLIGHTS: 2 FLIGHTS", "TOTAL FLIGHTS: 1 FLIGHT"},
        {"fl", "LONGEST FLIGHT: 2.00 M", "LONGEST FLIGHT: 1.00 M"},
        {"fh", "HIGHEST FLIGHT: 2.00 M", "HIGHEST FLIGHT: 1.00 M"},
        {"feat", "FOOD EATEN: 6.45 KG", "FOOD EATEN: 3.23 KG"},
        {"egb", "EGGS BROKEN: 2 EGGS", "EGGS BROKEN: 1 EGG"},
        {"tip", "TIME PLAYED TOTAL: 0S", "TIME PLAYED TOTAL: 0S"},
        {"obo", "HAZARDS OMITTED: 2 HAZARDS", "HAZARDS OMITTED: 1 HAZARD"},
        {"trt", "TRAPS TRIGGERED: 2 TRAPS", "TRAPS TRIGGERED: 1 TRAP"},
        {"pljo", "PLATFORMS JUMPED ON: 2 PLATFORMS", "PLATFORMS JUMPED ON: 1 PLATFORM"},
        {"pltr", "PLANTS TRAMPLED: 2 PLANTS", "PLANTS TRAMPLED: 1 PLANT"},
        {"jabma", "ENEMIES CHEATED WITH MASK: 2 ENEMIES", "ENEMIES CHEATED WITH MASK: 1 ENEMY"},
        {"jabba", "BANANAS THROWN: 2 BANANAS", "BANANAS THROWN: 1 BANANA"},
        {"jabsn", "SNACKES EATEN: 2 SNACKS", "SNACKES EATEN: 1 SNACK"},
        {"jabhu", "TWISTERS PRODUCED: 2 TWISTERS", "TWISTERS PRODUCED: 1 TWISTER"},
        {"jabgf", "GRANADES FIRED: 2 GRANADES", "GRANADES FIRED: 1 GRANADE"},
        {"pus", "SPEED-UP USED: 2 SPEED-UPS", "SPEED-UP USED: 1 SPEED-UP"},
        {"pumd", "MAGNETS COLLECTED: 2 MAGNETS", "MAGNETS COLLECTED: 1 MAGNET"},
        {"pumi", "ITEMS MAGNETIZED: 2 ITEMS", "ITEMS MAGNETIZED: 1 ITEM"},
        {"pucd", "COINS-DOUBLED: 2 X 2 COINS", "COINS-DOUBLED: 1 X 2 COINS"},
        {"puws", "WORMS SACRIFICED: 2 WORMS", "WORMS SACRIFICED: 1 WORM"},
        {"pubr", "BATTERIES RECYCLED: 2 BATTERIES", "BATTERIES RECYCLED: 1 BATTERY"},
        {"pusm", "SLOW MOTION PERFORMED: 2 TIMES", "SLOW MOTION PERFORMED: 1 TIME"},
        {"pusc", "SECOND CHANCES: 2 TIMES", "SECOND CHANCES: 1 TIME"},
    };
    nlohmann::json stats;
    for (const auto& [key, two, one] : lines) {
        // A key that loading did not pick up would show 0 below instead of 2.
        stats[key] = 2;
    }
    startWith(veteran(1, 0, nlohmann::json{{"player", {{"stats", stats}}}}.dump()));
    const PlayerStatistics& statistics = player().statistics;
    for (const auto& [key, two, one] : lines) {
        // This line uses the loaded value, while the next words a number handed to it and so
        // covers the singular without a second save.
        EXPECT_EQ(statistics.getAsFormattedString(key), two);
        EXPECT_EQ(statistics.types.getStatName(key, 1), one);
    }
}

TEST_F(PlayerModel, StatisticsAreWordedForTheProfile) {
    start();
    // A missing value reads as 0 and takes the plural. Food drops its fraction first: 31.9 counts
    // as 31, shown as 100 kg, the same rate that gives 3.23 for 1 and 6.45 for 2. Time is in
    // milliseconds: 3,725,000 are 3725 seconds, or 3600 + 2 x 60 + 5. Larger units appear only
    // when reached, but then the smaller ones are shown even at zero. The run series is no single
    // number and has no line.
    const std::tuple<std::string_view, std::optional<double>, const char*> cases[] = {
        {Stats::RUNS_TOTAL, std::nullopt, "RUNS TOTAL: 0 RUNS"},
        {Stats::RUNS_TOTAL, 1, "RUNS TOTAL: 1 RUN"},
        {Stats::RUN_BEST_DIST, 1, "BEST RUN: 1 M"},
        {Stats::COINS_SPENT, 1e9, "COINS SPENT: 1000000000 COINS"},
        {Stats::RUN_DIST_AVG, 12.3, "DISTANCE AVERAGE: 12.30 M"},
        {Stats::FOOD_EATEN, 31.9, "FOOD EATEN: 100.00 KG"},
        {Stats::TIME_PLAYED, 999, "TIME PLAYED TOTAL: 0S"},
        {Stats::TIME_PLAYED, 3'725'000, "TIME PLAYED TOTAL: 1H 2M 5S"},
        {Stats::TIME_PLAYED, 86'400'000, "TIME PLAYED TOTAL: 1D 0H 0M 0S"},
        {Stats::RUN_SERIE, 1, ""},
    };
    for (const auto& [key, value, line] : cases) {
        EXPECT_EQ(player().statistics.types.getStatName(key, value), line);
    }
}

} // namespace

} // namespace qv
