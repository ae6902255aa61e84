/*
 * Builds a whole world record from one JSON object. RunTuning takes its keys from that object,
 * then four helpers fill the ground, the looks, the items and the air of the same record in place.
 * No two helpers write the same field, so a new key needs a line in just one of them and a default
 * in the header.
 */
#include "app/content/WorldContent.h"

#include "platform/core/Json.h"

namespace qv {

namespace {

void readWorldGround(const Json& json, WorldContent& world) {
    json.read("blocks", world.blocks);
    json.readIfPresent("blockDefaultProbPwr", world.blockDefaultProbPwr);
    json.readIfPresent("blocksDistrubution", world.blocksDistrubution);
    json.readIfPresent("blocksHeightTresholdMultiplier", world.blocksHeightTresholdMultiplier);
    json.read("startBlockId", world.startBlockId);
    json.read("startBlockCount", world.startBlockCount);
    json.read("startGroundX", world.startGroundX);
    json.read("startGroundY", world.startGroundY);
    json.read("modules", world.modules);
    // The defaults of these two differ in kind. Without its key the first is still 0.1, while the
    // second is NaN, and a test such as `roll < NaN` fails for every roll.
    json.readIfPresent("modulesGlobalDensity", world.modulesGlobalDensity);
    json.readIfPresent("modulesSuperItemsDensity", world.modulesSuperItemsDensity);
}

void readWorldLooks(const Json& json, WorldContent& world) {
    json.read("loadScaledAssets", world.loadScaledAssets);
    json.read("hero", world.hero);
    json.read("npcs", world.npcs);
    json.read("startBackgroundY", world.startBackgroundY);
    json.read("worldElements", world.worldElements);
    json.readIfPresent("worldElementsPoolSingle", world.worldElementsPoolSingle);
    json.readIfPresent("decorDensity", world.decorDensity);
    json.readIfPresent("airParticlesDensity", world.airParticlesDensity);
    json.readIfPresent("airParticlesTimeScale", world.airParticlesTimeScale);
    json.readIfPresent("airParticlesSize", world.airParticlesSize);
}

void readWorldItems(const Json& json, WorldContent& world) {
    json.readIfPresent("collectablesGlobalDensity", world.collectablesGlobalDensity);
    json.readIfPresent("obstaclesGlobalDensity", world.obstaclesGlobalDensity);
    json.readIfPresent("platformGlobalDensity", world.platformGlobalDensity);
    json.readIfPresent("collectables", world.collectables);
    json.readIfPresent("collectableSeries", world.collectableSeries);
    json.readIfPresent("collectableSeriesChance", world.collectableSeriesChance);
    // An absent distance is NaN, which is not the same as 0: a comparison with it is false however
    // far the run has gone. Write such tests so that false means "do not place", because a negated
    // test would turn the item on.
    json.readIfPresent("minDistanceToNextGoldenEgg", world.minDistanceToNextGoldenEgg);
    json.readIfPresent("minDistanceToNextPowerUp", world.minDistanceToNextPowerUp);
    json.readIfPresent("obstacles", world.obstacles);
    json.readIfPresent("platforms", world.platforms);
    // The field is an optional list, so code that uses it must tell "no list" from "an empty
    // list".
    json.read("eggRewards", world.eggRewards);
}

// The air reuses the row types of the ground: its series are WorldSerieRow and its obstacles
// WorldObstacleRow, so a change to either row's reader affects both places.
void readWorldAir(const Json& json, WorldContent& world) {
    json.readIfPresent("airCollsSeries", world.airCollsSeries);
    json.readIfPresent("airObstacles", world.airObstacles);
    json.readIfPresent("airCollsSlotSize", world.airCollsSlotSize);
    json.readIfPresent("airCollsDensity", world.airCollsDensity);
    json.readIfPresent("airObstaclesDensity", world.airObstaclesDensity);
    json.readIfPresent("airObstaclesDensityIncrementDivider",
                       world.airObstaclesDensityIncrementDivider);
    // The density falls back to 0.1, but airPlatformsAtHeight falls back to NaN, so a test against
    // that height fails until the world gives one.
    json.readIfPresent("airPlatformsGlobalDensity", world.airPlatformsGlobalDensity);
    json.readIfPresent("airCollectablesAtHeight", world.airCollectablesAtHeight);
    json.readIfPresent("airObstaclesAtHeight", world.airObstaclesAtHeight);
    json.readIfPresent("airPlatformsAtHeight", world.airPlatformsAtHeight);
    json.readIfPresent("airFoodChance", world.airFoodChance);
    json.readIfPresent("airWormBatteryOrDblCoinsChance", world.airWormBatteryOrDblCoinsChance);
    json.readIfPresent("airMagnetChance", world.airMagnetChance);
    json.readIfPresent("airEggChance", world.airEggChance);
    json.readIfPresent("airSuperCoinChance", world.airSuperCoinChance);
}

} // namespace

// The seed is not read here; it stays 0 until a run writes it.
WorldContent WorldContent::fromJson(const Json& json) {
    WorldContent world;
    // The cast makes the assignment replace only the RunTuning part of the world and leave the
    // fields declared in WorldContent alone. The qualified call is needed because WorldContent's
    // own fromJson hides the one of its base.
    static_cast<RunTuning&>(world) = RunTuning::fromJson(json);
    readWorldGround(json, world);
    readWorldLooks(json, world);
    readWorldItems(json, world);
    readWorldAir(json, world);
    return world;
}

} // namespace qv
