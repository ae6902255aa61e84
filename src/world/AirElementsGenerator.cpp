/*
 * Watches the camera while the hero glides, flies up or is a bullet, and fills at most one new
 * column per update, level by level. Each level has a counter that blocks it while a series or an
 * obstacle placed earlier still takes up room. A free level draws for a series, then an obstacle,
 * then a platform, and may stay empty. Leaving the flying states frees all levels. init must run
 * before the first update, since it sets the densities.
 */
#include "world/AirElementsGenerator.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/ports/WorldViewPort.h"
#include "world/ground/Blocks.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

AirElementsGenerator::AirElementsGenerator(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), world_(gsc.gameState->world), generator_(c.random),
      coin_(findItem(CollectableEntry::COIN_ID)), magnet_(findItem("magness")),
      worm_(findItem("worm")), battery_(findItem("battery")), doubleCoins_(findItem("coins")),
      superCoin_(findItem("SuperMoneta")) {
    for (const WorldSerieRow& row : world_.airCollsSeries) {
        if (const SerieEntry* serie = c.cnt->cntCollectableSeries->getById(row.seriesId)) {
            series_.add(row.rarity, *serie);
        } else {
            Console::logError("Wrong itemSerie got in level settings - there is no '" +
                              row.seriesId + "' in itemSeries property!");
        }
    }
}

const CollectableEntry* AirElementsGenerator::findItem(const char* id) const {
    const CollectableEntry* entry = c_.cnt->cntCollectables->getById(id);
    if (!entry) {
        Console::logError("No entity for given air collectable", id);
    }
    return entry;
}

void AirElementsGenerator::init() {
    generator_.initAtRandom();
    clearLevels();
    lastColumn_ = 0;

    // With each player level, clouds take a little of the coins' place.
    const double shift = c_.mainModel->player.levelId / world_.airObstaclesDensityIncrementDivider;
    obstaclesDensity_ = world_.airObstaclesDensity + shift;
    collectablesDensity_ = world_.airCollsDensity - shift;
    // The shift moves weight from one density to the other and leaves the sum alone. Densities of
    // 0.9 and 0.6 add up to 1.5 and are scaled to 0.6 and 0.4.
    if (const double sum = obstaclesDensity_ + collectablesDensity_; sum > GLOBAL_DENSITY_MAX) {
        obstaclesDensity_ *= GLOBAL_DENSITY_MAX / sum;
        collectablesDensity_ *= GLOBAL_DENSITY_MAX / sum;
    }
}

void AirElementsGenerator::clearLevels() {
    levelCounters_.fill(CLEARED_COUNTER);
    cleared_ = true;
}

void AirElementsGenerator::update() {
    if (!gsc_.hero->fsm->is(FSM::GLIDING, FSM::FLYING_UP, FSM::BULLET)) {
        if (!cleared_) {
            clearLevels();
        }
        return;
    }
    const EngineContext& ec = gsc_.gameState->ec;
    const double reach = ec.cameraPort->getVisibleArea().right() + GENERATE_MARGIN_X;
    // With the view's right edge at 1000, reach is 1512 and the column is 1536. The next one,
    // 2048, is due once the edge passes 1024.
    const double column = std::ceil(reach / GRID_SIZE) * GRID_SIZE;
    // A camera that stands still or moves back adds nothing, so no column is filled twice.
    if (!(column > lastColumn_)) {
        return;
    }
    lastColumn_ = column;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        fillLevel(level, column);
    }
    ec.worldViewPort->updateElementViews();
}

void AirElementsGenerator::fillLevel(int level, double column) {
    int& counter = levelCounters_[level];
    // A counter of 2 blocks the next two columns and frees the third. It keeps falling while the
    // level stays empty, and putObstacle hands that negative value on.
    if (--counter >= 0) {
        return;
    }
    const double x = column + c_.random.between(0.4, 0.6) * GRID_SIZE;
    // Levels 0 to 3 lie above the hero, level 4 at the hero's height and level 5 below. One step
    // is 1433.6 pixels.
    const double levelY = gsc_.hero->y + (level - LEVELS_ABOVE_HERO) * LEVEL_SPACING;
    // NaN where there is no ground yet, and then too low for everything.
    const double height = gsc_.blocks->getGroundLevelForX(x, false) - levelY;
    // Snaps to the grid, then strays by up to 76.8 pixels: a levelY of 1300 gives 1536, more or
    // less.
    const double y = (roundHalfUp(levelY / GRID_SIZE) + c_.random.between(-0.15, 0.15)) * GRID_SIZE;

    const auto wins = [this](double density) {
        // Doubling the draw halves the chance: a density of 0.3 then needs a draw below 0.15. Each
        // call draws anew, so an obstacle gets its chance only after the series has missed.
        return generator_.random() * (cleared_ ? 2 : 1) < density;
    };
    if (wins(collectablesDensity_) && height > world_.airCollectablesAtHeight) {
        putSerie(counter, {x, y});
    } else if (height > world_.airObstaclesAtHeight && wins(obstaclesDensity_)) {
        putObstacle(counter, {x, y});
    } else if (height > world_.airPlatformsAtHeight && wins(world_.airPlatformsGlobalDensity)) {
        // A platform leaves the counter and cleared_ untouched, so it does not block the level for
        // later columns.
        if (PlatformElement* platform = gsc_.platforms->putPlatformAtPoint(nullptr, x, y, 1)) {
            platform->airPlatform = true;
        }
    }
}

void AirElementsGenerator::putSerie(int& counter, Point at) {
    const SerieEntry* serie = series_.draw(generator_);
    if (!serie) {
        Console::logError("Can't draw a serie for air collectables");
        return;
    }
    for (const SeriePoint& point : serie->points) {
        putItem(std::trunc(point.x + at.x + point.s * world_.airCollsSlotSize),
                std::trunc(point.y + at.y));
    }
    // Rounded up so that the next element cannot start inside the series: 10 steps of 120 pixels
    // are 1200, or 2.34 columns, and block 3.
    counter = truncate(std::ceil(serie->lastStep * world_.airCollsSlotSize / GRID_SIZE));
    cleared_ = false;
}

void AirElementsGenerator::putObstacle(int& counter, Point at) {
    ObstaclesInAir& obstacles = gsc_.obstacles->airObstacles;
    // On null the counter stays as it was, and the level is free again in the next column.
    if (ObstacleElement* obstacle = obstacles.putRandomAirObstacleAtPoint(at.x, at.y, counter)) {
        counter = obstacles.blockAirLevelFor;
        cleared_ = false;
        obstacle->initMovement();
    }
}

// The chances are tried in turn, each only after the earlier ones have missed. With 0.1 for food
// and 0.2 for a booster, a booster comes in 0.18 of the cases. A missing content entry leaves its
// place empty.
void AirElementsGenerator::putItem(double x, double y) {
    Collectables& collectables = *gsc_.collectables;
    const auto comes = [this](double chance) { return c_.random.next() < chance; };
    const auto put = [&](const CollectableEntry* entry, double distanceFactor = 1) {
        if (entry) {
            collectables.putCollectableAtPoint(*entry, x, y, 0, distanceFactor);
        }
    };
    if (comes(world_.airFoodChance)) {
        collectables.putCollectableOfTypeAtPoint(CollectableEntry::TYPE_FOOD, x, y, 0);
    } else if (comes(world_.airWormBatteryOrDblCoinsChance)) {
        put(drawBooster());
    } else if (comes(world_.airMagnetChance)) {
        put(magnet_, MAGNET_DISTANCE_FACTOR);
    } else if (comes(world_.airEggChance)) {
        collectables.putCollectableOfTypeAtPoint(CollectableEntry::TYPE_GOLDEN_EGG, x, y, 0);
    } else {
        put(comes(world_.airSuperCoinChance) ? superCoin_ : coin_);
    }
}

// A third each.
const CollectableEntry* AirElementsGenerator::drawBooster() {
    if (c_.random.next() < 0.33) {
        return worm_;
    }
    return c_.random.next() < 0.5 ? battery_ : doubleCoins_;
}

} // namespace qv
