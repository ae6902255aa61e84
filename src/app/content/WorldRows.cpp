/*
 * Reads the rows by which a world picks its blocks, scenery, items, platforms and obstacles, and
 * the rewards of eggs. Most rows pair an id with a weight or rarity, but the id's key differs:
 * `id`, `seriesId`, `obstacleId` or `collectableId`.
 */
#include "app/content/WorldRows.h"

#include "platform/core/Json.h"

namespace qv {

WorldBlockRow WorldBlockRow::fromJson(const Json& json) {
    // The values are positional and must follow the order of the row's fields.
    return {json.get<int>("id"), json.find<int>("probPwr")};
}

WeightedIdRow WeightedIdRow::fromJson(const Json& json) {
    WeightedIdRow row;
    json.read("id", row.id);
    json.readIfPresent("probPwr", row.probPwr);
    return row;
}

WorldCollectableRow WorldCollectableRow::fromJson(const Json& json) {
    WorldCollectableRow row;
    json.read("id", row.id);
    // The word "default" is handled like a missing key: the row keeps its initial rarity. The test
    // comes first so that the word never reaches the field.
    if (json.has("rarity") && json.get<std::string>("rarity") != "default") {
        json.read("rarity", row.rarity);
    }
    return row;
}

WorldSerieRow WorldSerieRow::fromJson(const Json& json) {
    WorldSerieRow row;
    json.read("seriesId", row.seriesId);
    // Here "default" has no special meaning, unlike in a collectable's row.
    json.readIfPresent("rarity", row.rarity);
    return row;
}

WorldPlatformRow WorldPlatformRow::fromJson(const Json& json) {
    WorldPlatformRow row;
    json.read("id", row.id);
    json.readIfPresent("probPwr", row.probPwr);
    json.readIfPresent("sizeModifier", row.sizeModifier);
    return row;
}

WorldObstacleRow WorldObstacleRow::fromJson(const Json& json) {
    WorldObstacleRow row;
    json.read("obstacleId", row.obstacleId);
    json.readIfPresent("probPwr", row.probPwr);
    json.readIfPresent("difficultyModifier", row.difficultyModifier);
    json.readIfPresent("needSpaceAtLevel", row.needSpaceAtLevel);
    json.readIfPresent("blockLevelFor", row.blockLevelFor);
    return row;
}

EggReward EggReward::fromJson(const Json& json) {
    EggReward reward;
    json.read("collectableId", reward.collectableId);
    json.read("amount", reward.amount);
    json.readIfPresent("probPwr", reward.probPwr);
    return reward;
}

} // namespace qv
