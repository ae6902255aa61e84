#pragma once

#include "app/content/RunTuning.h"
#include "app/content/WorldRows.h"
#include "platform/core/Numbers.h"

#include <cstdint>
#include <vector>

namespace qv {

/// One world of worlds.json; docs/content.md explains each key. The values here stand for absent
/// keys, and NaN, which fails every comparison, switches off whatever the key governs.
struct WorldContent : RunTuning {
    static WorldContent fromJson(const Json& json);

    /// Written anew for every run.
    std::uint32_t seed = 0;

    // What is loaded for it.
    std::vector<std::string> loadScaledAssets;
    std::vector<std::string> hero;
    std::vector<std::string> npcs;

    // The ground.
    std::vector<int> blocks;
    int blockDefaultProbPwr = 10;
    std::vector<WorldBlockRow> blocksDistrubution;
    double blocksHeightTresholdMultiplier = 0;
    int startBlockId = 0;
    int startBlockCount = 0;
    double startGroundX = 0;
    double startGroundY = 0;

    // The scenery.
    double startBackgroundY = 0;
    std::vector<WeightedIdRow> worldElements;
    std::vector<std::string> worldElementsPoolSingle;
    double decorDensity = 0.5;

    // The modules.
    std::vector<WeightedIdRow> modules;
    double modulesGlobalDensity = 0.1;
    double modulesSuperItemsDensity = NOT_A_NUMBER;

    // What stands on plain blocks.
    double collectablesGlobalDensity = 0.3;
    double obstaclesGlobalDensity = 0.2;
    double platformGlobalDensity = 0.1;
    std::vector<WorldCollectableRow> collectables;
    std::vector<WorldSerieRow> collectableSeries;
    double collectableSeriesChance = 0.2;
    // In metres.
    double minDistanceToNextGoldenEgg = NOT_A_NUMBER;
    double minDistanceToNextPowerUp = NOT_A_NUMBER;
    std::vector<WorldObstacleRow> obstacles;
    std::vector<WorldPlatformRow> platforms;

    // The air.
    std::vector<WorldSerieRow> airCollsSeries;
    std::vector<WorldObstacleRow> airObstacles;
    double airCollsSlotSize = 190;
    double airCollsDensity = NOT_A_NUMBER;
    double airObstaclesDensity = NOT_A_NUMBER;
    double airObstaclesDensityIncrementDivider = NOT_A_NUMBER;
    double airPlatformsGlobalDensity = 0.1;
    double airCollectablesAtHeight = NOT_A_NUMBER;
    double airObstaclesAtHeight = NOT_A_NUMBER;
    double airPlatformsAtHeight = NOT_A_NUMBER;
    double airFoodChance = 0;
    double airWormBatteryOrDblCoinsChance = 0;
    double airMagnetChance = 0;
    double airEggChance = 0;
    double airSuperCoinChance = 0;
    double airParticlesDensity = 0.5;
    double airParticlesTimeScale = 1;
    double airParticlesSize = 1;

    std::optional<std::vector<EggReward>> eggRewards;
};

} // namespace qv
