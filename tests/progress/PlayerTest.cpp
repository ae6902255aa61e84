#include "platform/core/Numbers.h"
#include "progress/ProgressTest.h"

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
    EXPECT_EQ(host.files.writes, 0);
}

TEST_F(PlayerModel, PendingLevelUpsArePaidAtLoadWithoutLosingTheOtherRecords) {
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
    EXPECT_THAT(savedJson(), HasSubstr(R"("likedQuorvel":true)"));
}

TEST_F(PlayerModel, LoadingRaisesExperienceToTheLevelAndUnlocksItsJabsQuietly) {
    startWith(R"({"player": {"level": 7, "exp": 20}})");
    EXPECT_EQ(player().exp, 225);
    EXPECT_TRUE(player().isAnyPowerUpUnlocked());
    EXPECT_TRUE(player().newJABs.empty());

    player().levelUp();
    EXPECT_THAT(player().newJABs, ElementsAre("banana"));
    EXPECT_EQ(player().powerUpLevel(5), 1);
}

TEST_F(PlayerModel, LevelsEndWithTheTable) {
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
    player().listen(Player::EVENT_COINS_ADDED, player(), [&changes] { ++changes; });
    player().delCoins(40);
    player().delCoins(100);

    EXPECT_EQ(player().getCoins(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player().statistics.getIntValue(Stats::COINS_SPENT), 40);
    EXPECT_THAT(takeErrors(), ElementsAre("Tried to delete more coins than player has! 100 60"));
}

TEST_F(PlayerModel, DailyActivityCountsFromTheStartThatLastReportedIt) {
    constexpr Millis HOUR = 3'600'000;
    const auto hourOfReportAfterStartAt = [this](Millis hour) {
        host.clock.setWallMillis(hour * HOUR);
        start();
        model().saveManager.saveData();
        return model().settings.lastLogin / HOUR;
    };
    EXPECT_EQ(hourOfReportAfterStartAt(100), 100);
    EXPECT_EQ(hourOfReportAfterStartAt(123), 100);
    EXPECT_EQ(hourOfReportAfterStartAt(125), 125);
}

TEST_F(PlayerModel, UsedUpJabsAndFinishedMissionsStayThatWay) {
    start();
    player().powerUps.addPowerUp(5);
    player().powerUps.removePowerUp(5);
    player().powerUps.removePowerUp(5);
    MissionsPlayerState& missions = player().missions;
    missions.createNewMission(3);
    missions.updateMission(3, 2);
    missions.finishMission(3);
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
    for (const double height : {3.0, 5.5, 4.0, infinity, NOT_A_NUMBER}) {
        stats.setNumValueIfBigger(Stats::JUMP_HIGHEST, height);
    }
    stats.setValue(Stats::RUN_DIST_AVG, infinity);
    stats.setValue(Stats::RUN_SERIE_AVG_DIST, NOT_A_NUMBER);
    EXPECT_THAT(player().serializeToJson(), HasSubstr(R"("stats":{"jh":5.5,"rda":0,"rsa":0})"));
}

TEST_F(PlayerModel, StatisticsAreWordedForTheProfile) {
    start();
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
