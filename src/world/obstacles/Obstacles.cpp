/*
 * Runs the obstacles from draw to pool. init() empties the field and builds the lots from the
 * world's rows and the player's level; the put methods draw from them or take a given kind, and
 * all place through putObstacleAtPoint(), which queues the model for a view. update() moves each
 * active obstacle and lets those near the hero act. The ground draws come from one generator
 * seeded with the world's seed, so each extra draw shifts the later ones.
 */
#include "world/obstacles/Obstacles.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObstacles.h"
#include "app/content/WorldContent.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/ground/BlockGroundElement.h"

#include <algorithm>

namespace qv {

Obstacles::Obstacles(Context& c, GameStateContext& gsc)
    : airObstacles(c, gsc), c_(c), gsc_(gsc), generator_(c.random),
      pool_(c, gsc, MODELS_IN_POOL_AT_START) {}

void Obstacles::init() {
    c_.cnt->cntObstacles->resetActions();
    // Returning a model shortens the active list, so the loop takes the last one afresh each time
    // instead of iterating.
    while (!obstaclesActive().empty()) {
        putBackToPool(*obstaclesActive().back());
    }
    // The waiting models have just gone back to the pool and must not be given views.
    justGenerated.clear();
    generator_.init(gsc_.gameState->world.seed + SEED_OFFSET);
    buildLots();
    airObstacles.init();
}

void Obstacles::buildLots() {
    const int level = c_.mainModel->player.levelId;
    const auto& allowed = c_.cnt->cntLevelUp->level(level).obstacles;
    // This pass only reports ids in the level's list that the content lacks; the lots are built
    // from the world's rows below.
    for (const std::string& id : allowed) {
        if (!c_.cnt->cntObstacles->getById(id)) {
            Console::logError("No obstacle with given id in levelUp:", id, ". LevelId:", level);
        }
    }
    lots_.clear();
    for (const WorldObstacleRow& row : gsc_.gameState->world.obstacles) {
        const ObstacleEntry* entity = c_.cnt->cntObstacles->getById(row.obstacleId);
        if (!entity) {
            // A row needs both a known obstacle and the level's permission. One that is merely not
            // allowed yet is left out without a message.
            Console::logError("Can't find obstacle with given id", row.obstacleId,
                              "at world's obstacles settings");
        } else if (std::ranges::count(allowed, row.obstacleId) > 0) {
            lots_.add(entity->id, {entity, row.difficultyModifier}, row.probPwr);
        }
    }
}

void Obstacles::update(double /*k*/) {
    HeroState& hero = *gsc_.hero;
    // The loop walks the pool's own active list, so a behaviour that places or returns an obstacle
    // from here would change the list under it.
    for (ObstacleElement* obstacle : obstaclesActive()) {
        // Moving comes first so that the test sees this step's position.
        obstacle->updatePosition();
        if (obstacle->simpleCheck(hero)) {
            obstacle->triggerAction(hero);
        }
    }
}

template <class Predicate>
const ObstacleLot* Obstacles::drawLot(int maxDraws, Predicate acceptable) {
    // The limit ends the search when no lot, or hardly any, is acceptable; the caller then places
    // nothing.
    for (int i = 0; i < maxDraws && !lots_.empty(); ++i) {
        const ObstacleLot& lot = lots_.draw(generator_.random());
        if (acceptable(*lot.entity)) {
            return &lot;
        }
    }
    return nullptr;
}

int Obstacles::putObstacle(const BlockGroundElement& block, int slotIndex,
                           const ObstacleEntry* entity, double difficulty, int freeSlotsBefore) {
    // This comes before the look at `entity`, so without lots a given obstacle is not placed
    // either.
    if (lots_.empty()) {
        return 0;
    }
    const GroundSlot slot = block.slotAt(slotIndex);
    if (!entity) {
        const ObstacleLot* lot = drawLot(MAX_DRAWS_FOR_SLOT, [&](const ObstacleEntry& drawn) {
            const int needed = drawn.emptySlotsNeededBefore;
            // A big obstacle is refused on a narrow slot, and one that needs 2 empty slots is
            // refused after 1. A need of 0 passes whatever the count before it.
            return !(drawn.big && slot.narrow) && (needed == 0 || needed <= freeSlotsBefore);
        });
        if (!lot) {
            return 0;
        }
        entity = lot->entity;
        // A drawn lot brings its own difficulty, and the caller's counts only with a given entity.
        difficulty = lot->difficultyMultiplier;
    }
    putObstacleAtPoint(*entity, slot.x + entity->runtime.offsetX, slot.y + entity->runtime.offsetY,
                       slot.rotation, difficulty);
    return entity->leaveEmptySlotsAfter;
}

ObstacleElement* Obstacles::putAnyObstacleAtPoint(double x, double y, double rotation,
                                                  double difficulty) {
    const ObstacleLot* lot = drawLot(MAX_DRAWS_FOR_POINT, [](const ObstacleEntry& drawn) {
        return !drawn.disabledAtRandomSlot;
    });
    if (!lot) {
        return nullptr;
    }
    if (difficulty == 0 || std::isnan(difficulty)) {
        difficulty = lot->difficultyMultiplier;
    }
    return &putObstacleAtPoint(*lot->entity, x, y, rotation, difficulty);
}

// The model stands still after this: its movement starts only with initMovement().
ObstacleElement& Obstacles::putObstacleAtPoint(const ObstacleEntry& entity, double x, double y,
                                               double rotation, double difficulty) {
    ObstacleElement& model = pool_.take();
    model.setType(entity, difficulty);
    model.setCoordinates(x, y);
    model.rotation = rotation;
    justGenerated.push_back(&model);
    return model;
}

void Obstacles::putBackToPool(ObstacleElement& model) {
    // Without this the pattern would go on in the model's next placement before its movement was
    // chosen anew.
    model.detachMovement();
    // The view goes on to show another obstacle.
    model.data.view = nullptr;
    pool_.putBack(model);
}

std::optional<NearestObstacleVO> Obstacles::getNearestObstacle(double x, double y) const {
    std::optional<NearestObstacleVO> nearest;
    for (ObstacleElement* obstacle : obstaclesActive()) {
        const double distance = std::hypot(obstacle->x - x, obstacle->y - y);
        // The strict comparison lets the obstacle placed earlier win a tie. Distances run to the
        // obstacle's own point, not to its edges.
        if (!nearest || distance < nearest->distance) {
            nearest = {obstacle, distance};
        }
    }
    return nearest;
}

} // namespace qv
