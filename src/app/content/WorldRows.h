#pragma once

#include <optional>
#include <string>

namespace qv {

class Json;

// The rows of a world's lists. `probPwr` is always a draw weight.

struct WorldBlockRow {
    static WorldBlockRow fromJson(const Json& json);

    int id = 0;
    std::optional<int> probPwr;
};

/// A module or a scenery element.
struct WeightedIdRow {
    static WeightedIdRow fromJson(const Json& json);

    std::string id;
    int probPwr = 5;
};

struct WorldCollectableRow {
    static WorldCollectableRow fromJson(const Json& json);

    std::string id;
    /// None leaves it to the collectable's own entry.
    std::optional<int> rarity;
};

struct WorldSerieRow {
    static WorldSerieRow fromJson(const Json& json);

    std::string seriesId;
    int rarity = 1;
};

struct WorldPlatformRow {
    static WorldPlatformRow fromJson(const Json& json);

    std::string id;
    int probPwr = 5;
    double sizeModifier = 1;
};

/// An obstacle of the ground or of the air.
struct WorldObstacleRow {
    static WorldObstacleRow fromJson(const Json& json);

    std::string obstacleId;
    int probPwr = 10;
    double difficultyModifier = 1;
    // Only in the air, in columns: minus the free ones it needs before it, and those it blocks.
    int needSpaceAtLevel = 0;
    int blockLevelFor = 0;
};

/// What a golden egg may hold.
struct EggReward {
    static EggReward fromJson(const Json& json);

    std::string collectableId;
    int amount = 1;
    int probPwr = 0;
};

} // namespace qv
