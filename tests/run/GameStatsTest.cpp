/*
 * Drives the statistics of a run by hand: the tests report distances, set counters or grab items,
 * then read the effect on game speed, energy, lifetime values and record banners. A run's own
 * numbers sit in stats() and reach lasting() through updateStatistics(). The milestone tests store
 * a best distance before they call init() on the notifier, then raise the distance metre by metre.
 */
#include "support/CourseTest.h"

#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "progress/MainModel.h"
#include "run/Physics.h"

namespace qv {
namespace {

using testing::ElementsAre;

class RunStats : public CourseTest {
protected:
    // Reports the metres one by one from the one after the current distance, so consecutive calls
    // continue each other.
    void travelTo(int metres) {
        for (int at = stats().distance + 1; at <= metres; ++at) {
            stats().currDistance(at * stats().PIXELS_TO_METERES);
        }
    }
    void grab(const std::string& id, int times = 1) {
        stats().grab(*c().cnt->cntCollectables->getById(id), times);
    }
    PlayerStatistics& lasting() { return player().statistics; }
};

TEST_F(RunStats, GroundSpeedsTheRunUpAndFlightSlowsItWithinLimits) {
    boot(veteran());
    double& speedUp = gsc().physics->time_divide;

    hero().fsm->currentState = FSM::GLIDING;
    travelTo(49);
    EXPECT_EQ(speedUp, 1);
    hero().fsm->currentState = FSM::RUNNING;
    travelTo(299);
    EXPECT_NEAR(speedUp, 1.1, 1e-9);
    travelTo(399);
    EXPECT_NEAR(speedUp, 1.167272, 1e-5);
    // Reporting a shorter distance moves it back from 399 to 390 but leaves the speed alone;
    // metres 391 to 399 are then passed twice.
    stats().currDistance(390.0 * stats().PIXELS_TO_METERES);
    EXPECT_EQ(stats().distance, 390);
    EXPECT_NEAR(speedUp, 1.167272, 1e-5);
    travelTo(2000);
    EXPECT_EQ(speedUp, 1.75);

    hero().fsm->currentState = FSM::GLIDING;
    travelTo(2100);
    EXPECT_NEAR(speedUp, 1.694, 1e-9);
    travelTo(4000);
    // The lower limit in flight is 1.1, not the 1 that the run started from.
    EXPECT_EQ(speedUp, 1.1);
}

TEST_F(RunStats, PowerUpsMultiplyCoinsAndGoodFoodButNotBadFood) {
    boot(veteran());
    hero().powerUpParams.coinsMultiplier = 2;
    hero().powerUpParams.wormMultiplier = 2.5;
    hero().energy = 100;

    // One piece is worth 30 before doubling: 3 * 30 * 2 = 180. The count of doubled coins takes
    // the 3 pieces, not their worth.
    grab("SuperMoneta", 3);
    EXPECT_EQ(stats().coins, 180);
    EXPECT_EQ(stats().doubledCoins, 3);
    // The multiplier of 2.5 turns a gain of 10 into 25. The loss that follows is a plain 50, and
    // the last gain is cut off at the full bar.
    grab("Zboze");
    EXPECT_EQ(hero().energy, 125);
    grab("Zbuk");
    EXPECT_EQ(hero().energy, 75);
    grab("Fasolka", 2);
    EXPECT_EQ(hero().energy, tuning().heroMaxEnergy);
}

TEST_F(RunStats, FinishedRunsFeedTotalsRecordsAndTheLastFiveAverage) {
    boot(veteran());
    const auto finishRun = [&](int metres) {
        stats().init();
        stats().distance = metres;
        stats().jumpsMade = 3;
        stats().jumpHighest = metres;
        stats().updateStatistics();
    };

    finishRun(666);
    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::RUN_DIST_AVG).value_or(0), 0);
    // The average divides by this number, which the test sets itself: (666 + 10 + 20 + 30 + 40 +
    // 53) / 6 = 136.5.
    lasting().setIntValue(PlayerStatsTypes::RUNS_TOTAL, 6);
    for (const int metres : {10, 20, 30, 40, 53}) {
        finishRun(metres);
    }

    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::RUN_DIST_AVG), 136.5);
    // 153 / 5: the run of 666 m has dropped out of the last five, though it stays the best.
    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::RUN_SERIE_AVG_DIST), 30.6);
    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::RUN_SERIE_BST_DIST), 666);
    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::JUMPS_TOTAL), 18);
    // 666 px make 2 m, at 333 px to the metre.
    EXPECT_EQ(lasting().getValue(PlayerStatsTypes::JUMP_HIGHEST), 2);
}

TEST_F(RunStats, EachCounterOfTheRunAddsToItsOwnLifetimeTotal) {
    boot(veteran());
    const std::pair<int RunCounters::*, std::string_view> totals[] = {
        {&RunCounters::foodPiecesGrabbed, "feat"}, {&RunCounters::jumpsMade, "jt"},
        {&RunCounters::flightsMade, "ft"},         {&RunCounters::obstaclesOmited, "obo"},
        {&RunCounters::trapsTriggered, "trt"},     {&RunCounters::platformsJumpedOn, "pljo"},
        {&RunCounters::speedUpsUsed, "pus"},       {&RunCounters::magnetizedItems, "pumi"},
        {&RunCounters::magnetUsed, "pumd"},        {&RunCounters::enemiesCheated, "jabma"},
        {&RunCounters::bananasThrown, "jabba"},    {&RunCounters::slowMotionPerformed, "pusm"},
        {&RunCounters::secondChanceTimes, "pusc"}, {&RunCounters::snacksEaten, "jabsn"},
        {&RunCounters::twistersMade, "jabhu"},     {&RunCounters::granadeFired, "jabgf"},
        {&RunCounters::doubledCoins, "pucd"},      {&RunCounters::wormsEaten, "puws"},
        {&RunCounters::batteriesUsed, "pubr"},
    };
    for (int run = 1; run <= 2; ++run) {
        stats().init();
        int value = 0;
        for (const auto& [counter, key] : totals) {
            // Distinct values from 1 to 19 show up a counter that feeds another's key. After two
            // runs the first total is 2 and the last 38.
            stats().*counter = ++value;
        }
        stats().eggs = 3 - run;
        // The longest flight grows from 333 to 666 px while the highest falls from 1332 to 666 px,
        // so the two records come from different runs.
        stats().flightLongest = run * 333.0;
        stats().flightHighest = (3 - run) * 666.0;
        stats().updateStatistics();
    }

    int value = 0;
    for (const auto& [counter, key] : totals) {
        EXPECT_EQ(lasting().getIntValue(key), 2 * ++value) << key;
    }
    // Eggs still unopened wait for the next run's golden eggs, where each counts as it breaks.
    EXPECT_EQ(lasting().getIntValue("egb"), 0);
    EXPECT_EQ(lasting().getValue("fl"), 2);
    EXPECT_EQ(lasting().getValue("fh"), 4);
}

TEST_F(RunStats, MilestonesCountDownToTheRecordWhoseMarkerIsPlacedOnce) {
    boot(veteran());
    HeroMovementNotifier& notifier = hero().movementNotifier;
    lasting().setIntValue(PlayerStatsTypes::RUN_BEST_DIST, 600);
    notifier.init();
    using Notice = std::pair<int, int>;
    std::vector<Notice> banners;
    std::vector<int> markers;
    buses().stateToWnd.listen(GameStateToWndMediator::HOP_NOTIFY, *this,
                              [&](int toGo) { banners.emplace_back(stats().distance, toGo); });

    for (int& metres = stats().distance; metres < 700; ++metres) {
        notifier.notify();
        if (notifier.isRecordNearby()) {
            markers.push_back(metres);
        }
    }

    // The milestones of 600 are 300, 450 and 600. A banner comes one metre after its milestone and
    // gives the distance from that milestone to the record.
    EXPECT_THAT(banners, ElementsAre(Notice{301, 300}, Notice{451, 150}, Notice{601, 0}));
    EXPECT_THAT(markers, ElementsAre(586));
    EXPECT_THAT(HeroMovementNotifier::milestonesFor(0), ElementsAre());
    EXPECT_THAT(HeroMovementNotifier::milestonesFor(10001),
                ElementsAre(5000, 7500, 8500, 9000, 9500, 10001));
}

TEST_F(RunStats, EachRecordBandHasItsMilestonesAndBestsUnder250mHaveNoBanners) {
    // A milestone is a share of the record, rounded down: half and the whole at first, also 75%
    // from 500 m, 85% from 1000 m, 90% from 5000 m and 95% from 10000 m.
    const std::pair<int, std::vector<int>> bands[] = {
        {249, {124, 249}},
        {499, {249, 499}},
        {500, {250, 375, 500}},
        {999, {499, 749, 999}},
        {1000, {500, 750, 850, 1000}},
        {4999, {2499, 3749, 4249, 4999}},
        {5000, {2500, 3750, 4250, 4500, 5000}},
        {9999, {4999, 7499, 8499, 8999, 9999}},
        {10000, {5000, 7500, 8500, 9000, 9500, 10000}},
    };
    for (const auto& [record, milestones] : bands) {
        EXPECT_EQ(HeroMovementNotifier::milestonesFor(record), milestones) << record;
    }

    boot(veteran());
    HeroMovementNotifier& notifier = hero().movementNotifier;
    const int& banners = count(buses().stateToWnd, GameStateToWndMediator::HOP_NOTIFY);
    std::vector<int> whenCaught;
    buses().stateToWnd.listen(GameStateToWndMediator::HOP_NOTIFY_WHEN_CAUGHT, *this,
                              [&](int toGo) { whenCaught.push_back(toGo); });
    for (const int record : {249, 250}) {
        lasting().setIntValue(PlayerStatsTypes::RUN_BEST_DIST, record);
        notifier.init();
        for (stats().distance = 0; stats().distance < 200; ++stats().distance) {
            notifier.notify();
        }
        notifier.showHopWhenCaught();
    }
    // The one banner is for half of 250. Both runs stop at 200 m, and the notice on being caught
    // is given for 249 too: 249 - 200 = 49.
    EXPECT_EQ(banners, 1);
    EXPECT_THAT(whenCaught, ElementsAre(49, 50));
}

} // namespace
} // namespace qv
