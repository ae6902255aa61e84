/*
 * Turns the hero's movement and pickups into the run's counters, and the counters into lasting
 * statistics. Each new distance also changes `Physics::time_divide`, which speeds the run up on
 * the ground and slows it in flight. The clock leaves out pauses and the gap between an end and a
 * revival. `updateStatistics` compares the counters with the snapshot in `counted_`, so a run that
 * is recorded several times adds only its growth. `init` must come before each run, since it
 * clears the counters, the clock and that snapshot together.
 */
#include "run/GameStats.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/content/PhysicsContent.h"
#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameStateContext.h"
#include "run/Physics.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "world/missions/Missions.h"

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

// Pairs a lasting statistic with the run counter that feeds it. The member pointer lets one loop
// read the same counter from the live run and from the snapshot.
struct LifetimeTotal {
    std::string_view key;
    int RunCounters::*counter;
};

// A whole-number counter that should simply add up over all runs needs just a row here;
// `recordTotals` does the rest. Bests and distances follow other rules and are recorded elsewhere.
constexpr LifetimeTotal LIFETIME_TOTALS[] = {
    {PlayerStatsTypes::FOOD_EATEN, &RunCounters::foodPiecesGrabbed},
    {PlayerStatsTypes::JUMPS_TOTAL, &RunCounters::jumpsMade},
    {PlayerStatsTypes::FLIGHTS_TOTAL, &RunCounters::flightsMade},
    {PlayerStatsTypes::OBSTACLES_OMITTED, &RunCounters::obstaclesOmited},
    {PlayerStatsTypes::TRAPPS_TRIGGERED, &RunCounters::trapsTriggered},
    {PlayerStatsTypes::PLATFORMS_JUMPED_ON, &RunCounters::platformsJumpedOn},
    {PlayerStatsTypes::SPEED_UP_USED, &RunCounters::speedUpsUsed},
    {PlayerStatsTypes::MAGNETIZED_ITEMS, &RunCounters::magnetizedItems},
    {PlayerStatsTypes::MAGNETS_USED, &RunCounters::magnetUsed},
    {PlayerStatsTypes::ENEMIES_CHEATED_MASK, &RunCounters::enemiesCheated},
    {PlayerStatsTypes::BANANAS_THROWN, &RunCounters::bananasThrown},
    {PlayerStatsTypes::SLOW_MOTION_PERFORMED, &RunCounters::slowMotionPerformed},
    {PlayerStatsTypes::SECOND_CHANCE_GOT, &RunCounters::secondChanceTimes},
    {PlayerStatsTypes::SNACKS_EATEN, &RunCounters::snacksEaten},
    {PlayerStatsTypes::TWISTER_PRODUCED, &RunCounters::twistersMade},
    {PlayerStatsTypes::GRANADE_FIRED, &RunCounters::granadeFired},
    {PlayerStatsTypes::COINS_DOUBLED, &RunCounters::doubledCoins},
    {PlayerStatsTypes::WORMS_SACRIFICED, &RunCounters::wormsEaten},
    {PlayerStatsTypes::BATTERIES_RECYCLED, &RunCounters::batteriesUsed},
};

} // namespace

GameStats::GameStats(Context& c, GameStateContext& gsc)
    : PIXELS_TO_METERES(truncate(c.defaults().pixelToMeter)), c_(c), gsc_(gsc) {}

void GameStats::init() {
    // Assigns the counter base alone, which leaves the references and the constant scale
    // untouched. The eggs must be set after it, or they would be zeroed again.
    static_cast<RunCounters&>(*this) = {};
    eggs = c_.mainModel->player.goldenEggs;
    clock_ = {};
    counted_.reset();
}

// Works on the change since the last call. At 50 pixels per metre, going from 10 m to x 525 gives
// 0.5 m more, while `distance` stays at 10. A NaN is dropped because, once stored in
// `realDistance`, it would turn every later difference into NaN. A move backwards updates the
// distance but neither the speed nor the achievements.
void GameStats::currDistance(double x) {
    const double metres = x / PIXELS_TO_METERES - realDistance;
    if (metres == 0 || std::isnan(metres)) {
        return;
    }
    realDistance = x / PIXELS_TO_METERES;
    distance = truncate(std::floor(realDistance));
    if (metres < 0) {
        return;
    }

    const FSM& hero = *gsc_.hero->fsm;
    if (hero.isFlying()) {
        slowDown(metres);
    } else {
        speedUp(metres);
    }
    // The tornado counts as flight for the achievements, though above it still speeds the run up
    // like running does.
    if (hero.isFlying() || hero.is(FSM::TORNADO)) {
        gsc_.achievements->update(AchievementTypes::FLY_FOR_X_METRES, metres);
        gsc_.achievements->update(AchievementTypes::USE_WINGS);
    }
}

// The gain per metre grows with the distance. With a divider of 500, 1300 m is stage 2, and 2 to
// the power 0.75 is about 1.68, unless `maxMultiplier` is lower. The stage is at least 1, so the
// first stretch speeds up too.
void GameStats::speedUp(double metres) {
    const PhysicsContent& physics = c_.cnt->cntPhysics->priv;
    const double stage = std::max(std::floor(distance / physics.speedUpMetersDivider), 1.0);
    const double multiplier = std::min(std::pow(stage, SPEED_UP_EXPONENT), physics.maxMultiplier);
    double& factor = gsc_.physics->time_divide;
    factor = std::min(factor + metres * physics.physicsSpeedUpFromDistanceRation * multiplier,
                      physics.maxPhysicsSpeedUp);
}

void GameStats::slowDown(double metres) {
    const PhysicsContent& physics = c_.cnt->cntPhysics->priv;
    double& factor = gsc_.physics->time_divide;
    // A factor already at or below the floor is left alone; without this test, `std::max` would
    // raise it to the floor in mid-flight.
    if (factor > physics.minPhysicsSpeedUpDecr) {
        const double relief =
            metres * physics.physicsSpeedUpFromDistanceRation * physics.physicsSpeedUpDecrementBy;
        factor = std::max(factor - relief, physics.minPhysicsSpeedUpDecr);
    }
}

void GameStats::timeSpeedUpCut(double cut) {
    double& factor = gsc_.physics->time_divide;
    // Mirrors the excess over 1 to the other side, scaled by `cut`: a factor of 1.5 with a cut of
    // 0.2 becomes 0.9. A factor of exactly 1 stays 1.
    factor = 1 + (1 - factor) * cut;
}

// Repeats the whole pickup instead of multiplying its value, so missions hear of every piece and
// rounding happens per piece. Zero `times` does nothing.
void GameStats::grab(const CollectableEntry& record, int times) {
    for (int i = 0; i < times; ++i) {
        applyCollectable(record);
        gsc_.missions->dispatch(MissionTypes::GRAB_COLLECTABLE, record);
        gsc_.missions->dispatch(MissionTypes::GRAB_COLLECTABLE_IN_ONE_GAME, record);
    }
}

void GameStats::applyCollectable(const CollectableEntry& record) {
    const double coinsMultiplier = gsc_.hero->powerUpParams.coinsMultiplier;
    switch (record.type) {
    case CollectableEntry::TYPE_FOOD:
        eat(record);
        break;
    case CollectableEntry::TYPE_COIN:
        // The fraction is dropped for each coin: a value of 3 at a multiplier of 1.5 adds 4.
        coins += truncate(record.value * coinsMultiplier);
        doubledCoins += coinsMultiplier == 2 ? 1 : 0;
        break;
    case CollectableEntry::TYPE_GOLDEN_EGG:
        // `eggs` starts from the player's stock, so the run's own finds need a second counter.
        eggs += record.value;
        eggsCollected += record.value;
        break;
    case CollectableEntry::TYPE_EXP:
        exp += record.value;
        break;
    case CollectableEntry::TYPE_POWERUP:
        gsc_.powerUp->useCollectablePowerUp(record.powerUpId);
        break;
    case CollectableEntry::TYPE_JAB:
        // Goes straight to the player, not through a run counter, so it does not wait for the run
        // to be credited.
        c_.mainModel->player.powerUps.addPowerUp(record.powerUpId);
        break;
    }
}

void GameStats::eat(const CollectableEntry& food) {
    HeroState& hero = *gsc_.hero;
    ++foodPiecesGrabbed;
    // Only a gain is multiplied: with a multiplier of 2, 10 becomes 20, but -10 stays -10.
    hero.addEnergy(food.value > 0 ? food.value * hero.powerUpParams.wormMultiplier : food.value);
    if (food.title == "APPLE") {
        gsc_.achievements->update(AchievementTypes::EAT_APPLES_X_TIMES);
    }
}

void GameStats::timeStart() {
    clock_.start = c_.now;
}

void GameStats::timeEnd() {
    clock_.end = c_.now;
}

// Pauses do not nest, as a single start time is kept.
void GameStats::pause(bool on) {
    if (on) {
        clock_.pauseStartedAt = c_.now;
    } else {
        // Without an open pause, the gap is measured from the run's end: ended at 60000 and
        // revived at 75000, it adds 15000. With neither, it adds nothing. The two resets must come
        // after this.
        clock_.pauseDuration +=
            c_.now - clock_.pauseStartedAt.value_or(clock_.end.value_or(c_.now));
        clock_.pauseStartedAt.reset();
        // A run that is revived has not ended after all; it only stood still.
        clock_.end.reset();
    }
}

// An open pause freezes the result at its start, and an ended run at its end.
Millis GameStats::getRunTime() const {
    const Millis until = clock_.pauseStartedAt.value_or(clock_.end.value_or(c_.now));
    return until - clock_.start - clock_.pauseDuration;
}

// The first call counts from zero, later ones from the last snapshot: 300 m, then 450 m, adds 300
// and then 150. An unchanged run returns early. `counted_` is written last because
// `recordDistance` still needs to know whether this is the first call.
void GameStats::updateStatistics() {
    const Counted now{*this, getRunTime()};
    if (counted_ && counted_->counters == now.counters && counted_->runTime == now.runTime) {
        return;
    }
    const Counted before = counted_.value_or(Counted{});
    c_.mainModel->player.statistics.incrementIntValue(PlayerStatsTypes::TIME_PLAYED,
                                                      now.runTime - before.runTime);
    recordDistance(before);
    recordBests();
    recordTotals(before);
    counted_ = now;
}

void GameStats::recordDistance(const Counted& before) {
    PlayerStatistics& lasting = c_.mainModel->player.statistics;
    lasting.setIntValue(PlayerStatsTypes::RUN_LAST_DIST, distance);
    lasting.incrementIntValue(PlayerStatsTypes::RUN_DIST_TOTAL,
                              distance - before.counters.distance);
    gsc_.achievements->update(AchievementTypes::RUN_FOR_X_METRES);
    // The total already includes this run here. The test avoids dividing by zero when no run has
    // been counted.
    if (const double runs = lasting.getIntValue(PlayerStatsTypes::RUNS_TOTAL); runs > 0) {
        lasting.setValue(PlayerStatsTypes::RUN_DIST_AVG,
                         lasting.getIntValue(PlayerStatsTypes::RUN_DIST_TOTAL) / runs);
    }

    // One run takes one place in the series, however often it is recorded.
    if (counted_) {
        lasting.replaceLastOfRunSerie(distance);
    } else {
        lasting.appendToRunSerie(distance);
    }
    const std::vector<int>& serie = lasting.runSerie();
    const double average =
        std::accumulate(serie.begin(), serie.end(), 0.0) / static_cast<double>(serie.size());
    lasting.setValue(PlayerStatsTypes::RUN_SERIE_AVG_DIST, average);
    gsc_.achievements->update(AchievementTypes::ACHIEVE_AVG_X_METRES_IN_Y_RUNS);
    lasting.setNumValueIfBigger(PlayerStatsTypes::RUN_SERIE_BST_DIST, average);
}

// Needs no snapshot, since a best only ever rises. Pixels become metres here: 340 at 50 per metre
// is 6.8.
void GameStats::recordBests() {
    PlayerStatistics& lasting = c_.mainModel->player.statistics;
    const double metre = PIXELS_TO_METERES;
    // The eggs broken are counted one by one as they break, and those still waiting are none.
    lasting.setNumValueIfBigger(PlayerStatsTypes::JUMP_HIGHEST, jumpHighest / metre);
    lasting.setNumValueIfBigger(PlayerStatsTypes::FLIGHT_LONGEST, flightLongest / metre);
    lasting.setNumValueIfBigger(PlayerStatsTypes::FLIGHT_HIGHEST, flightHighest / metre);
}

// Adds each counter's growth: 12 jumps with 9 already counted adds 3.
void GameStats::recordTotals(const Counted& before) {
    for (const auto& [key, counter] : LIFETIME_TOTALS) {
        c_.mainModel->player.statistics.incrementIntValue(key, this->*counter -
                                                                   before.counters.*counter);
    }
    gsc_.achievements->update(AchievementTypes::COLLECT_ELEMS_WITH_MAGNET);
}

} // namespace qv
