/*
 * Fills the slots of each new ground block with collectables, obstacles and platforms. A running
 * series takes the whole block; otherwise each slot draws against the densities. Two counters, one
 * for collectables and one for obstacles and platforms, keep slots free after something was
 * placed, and they carry over from block to block. The draws come from a generator seeded by the
 * world, so adding, removing or reordering one changes everything placed after it.
 */
#include "world/ElementsGeneratorProxy.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "world/ground/BlockGroundElement.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

ElementsGeneratorProxy::Densities ElementsGeneratorProxy::Densities::normalised() const {
    // Scales all three alike, which keeps their ratios. With a maximum of 1, densities of 0.8, 0.4
    // and 0.4 become 0.5, 0.25 and 0.25.
    const double scale = sum() > GLOBAL_DENSITY_MAX ? GLOBAL_DENSITY_MAX / sum() : 1;
    return {collectables * scale, obstacles * scale, platforms * scale};
}

ElementsGeneratorProxy::ElementsGeneratorProxy(Context& c, GameStateContext& gsc)
    : airElementsGenerator(c, gsc), gsc_(gsc), generator_(c.random) {
    const WorldContent& world = gsc.gameState->world;
    const Densities given{world.collectablesGlobalDensity, world.obstaclesGlobalDensity,
                          world.platformGlobalDensity};
    if (given.sum() > GLOBAL_DENSITY_MAX) {
        Console::logError("World has too high collectablesGlobalDensity + obstaclesGlobalDensity "
                          "+ platformGlobalDensity",
                          given.sum());
    }
    densities_ = defaults_ = given.normalised();
}

void ElementsGeneratorProxy::init() {
    airElementsGenerator.init();
    generator_.init(gsc_.gameState->world.seed + SEED_OFFSET);
}

void ElementsGeneratorProxy::setDensities(double collectables, double obstacles, double platforms) {
    // NaN stands for "use the default", so three NaNs bring the defaults back. A mix of given and
    // default values can exceed the maximum, hence the second normalising.
    const auto orElse = [](double value, double fallback) {
        return std::isnan(value) ? fallback : value;
    };
    const Densities given{orElse(collectables, defaults_.collectables),
                          orElse(obstacles, defaults_.obstacles),
                          orElse(platforms, defaults_.platforms)};
    densities_ = given.normalised();
}

void ElementsGeneratorProxy::process(const BlockGroundElement& block) {
    Collectables& collectables = *gsc_.collectables;
    if (block.slotCount() == 0) {
        // A block without slots ends the running series, so the next block with slots draws
        // afresh.
        collectables.currentElemSerie.serieEntity = nullptr;
        releaseSlotsCollectables = releaseSlotsObstacles = RELEASE_AFTER_BARE_BLOCK;
    } else if (collectables.currentElemSerie.serieEntity) {
        collectables.putFromSerie(block);
        releaseSlotsCollectables = COLLECTABLES_RELEASE_AFTER_SERIE;
        releaseSlotsObstacles = OBSTACLES_RELEASE_AFTER_SERIE;
    } else {
        for (int slot = 0; slot < block.slotCount(); ++slot) {
            fillSlot(block, slot);
        }
    }
}

void ElementsGeneratorProxy::fillSlot(const BlockGroundElement& block, int slot) {
    --releaseSlotsCollectables;
    --releaseSlotsObstacles;
    // On a narrow slot the obstacle counter is lifted to 0, which rules out obstacles and
    // platforms here and also forgets the empty slots counted so far.
    if (releaseSlotsObstacles < 0 && block.slotAt(slot).narrow) {
        releaseSlotsObstacles = 0;
    }
    // A slot must pass this draw and then a second one. With densities of 0.3, 0.2 and 0.1 and no
    // slots held back, a collectable comes in 0.6 * 0.3 = 0.18 of the cases.
    if (generator_.random() > densities_.sum()) {
        return;
    }
    // Collectables may return at 0, obstacles only below it: a count of 3 lets collectables in at
    // the third slot and obstacles at the fourth.
    if (releaseSlotsCollectables <= 0 && generator_.random() < densities_.collectables) {
        releaseSlotsCollectables = releaseSlotsObstacles =
            gsc_.collectables->putRandomCollectableAtBlockSlot(block, slot);
    } else if (releaseSlotsObstacles < 0) {
        tryObstacleOrPlatform(block, slot);
    }
}

void ElementsGeneratorProxy::tryObstacleOrPlatform(const BlockGroundElement& block, int slot) {
    // At least 1 here, since fillSlot calls this only with a negative counter.
    const int emptySlots = -releaseSlotsObstacles;
    if (generator_.random() < densities_.obstacles) {
        releaseSlotsObstacles = gsc_.obstacles->putObstacle(block, slot, nullptr, 1, emptySlots);
        releaseSlotsCollectables =
            std::min(releaseSlotsObstacles, COLLECTABLES_RELEASE_AFTER_OBSTACLE);
    } else if (generator_.random() < densities_.platforms) {
        releaseSlotsObstacles = gsc_.platforms->putPlatform(block, slot, emptySlots);
        // The item shares the platform's slot and ignores the collectables' counter, which a
        // platform does not change.
        if (generator_.random() < densities_.collectables) {
            gsc_.collectables->putSingleItemAtBlockSlot(block, slot);
        }
    }
}

} // namespace qv
