/*
 * Fills the sky by drawing from a list in which each world row appears as often as its weight, so
 * an even pick is a weighted one. Placement goes through the run's Obstacles, which own the
 * models.
 */
#include "world/obstacles/ObstaclesInAir.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentObstacles.h"
#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/obstacles/Obstacles.h"

#include <algorithm>

namespace qv {

ObstaclesInAir::ObstaclesInAir(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), generator_(c.random) {}

void ObstaclesInAir::init() {
    generator_.initAtRandom();
    lots_.clear();
    for (const WorldObstacleRow& row : gsc_.gameState->world.airObstacles) {
        const ObstacleEntry* entity = c_.cnt->cntObstacles->getById(row.obstacleId);
        if (!entity) {
            Console::logError("Can't find obstacle in air with given id", row.obstacleId,
                              "at world's obstacles settings");
            continue;
        }
        // A weight of 3 gives three equal entries. A negative one is raised to 0, as it would
        // otherwise turn into a huge count.
        lots_.insert(lots_.end(), std::max(0, row.probPwr),
                     {entity, row.difficultyModifier, row.needSpaceAtLevel, row.blockLevelFor});
    }
}

ObstacleElement* ObstaclesInAir::putRandomAirObstacleAtPoint(double x, double y, int levelCounter) {
    const double heroMetres = gsc_.hero->x / gsc_.gameState->stats.PIXELS_TO_METERES;
    if (heroMetres < CLEAR_SKY_METRES || lots_.empty()) {
        return nullptr;
    }
    for (int i = 0; i < MAX_DRAWS; ++i) {
        const Lot& lot = generator_.pick(lots_);
        // Both numbers count downwards: a lot with -3 needs three free columns, so it is refused
        // at -2 and fits at -3 or -4.
        if (levelCounter <= lot.needSpaceAtLevel) {
            // Set only on success; after a null result it still holds the value of an earlier
            // obstacle.
            blockAirLevelFor = lot.blockLevelFor;
            const double tilt = c_.random.between(-MAX_TILT_DEGREES, MAX_TILT_DEGREES);
            return &gsc_.obstacles->putObstacleAtPoint(*lot.entity, x, y, tilt, lot.difficulty);
        }
    }
    return nullptr;
}

} // namespace qv
