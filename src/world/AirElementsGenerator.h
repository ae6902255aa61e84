#pragma once

#include "platform/core/Geometry.h"
#include "world/NumberGenerator.h"
#include "world/items/RarityGroups.h"

#include <array>

namespace qv {

class Context;
struct CollectableEntry;
struct GameStateContext;
struct SerieEntry;
struct WorldContent;

/// Fills the sky ahead of a flying hero, one column at a time, with coin series, clouds and
/// platforms on six levels around the hero's height.
class AirElementsGenerator final {
public:
    AirElementsGenerator(Context& c, GameStateContext& gsc);

    void init();
    /// After every move of the camera.
    void update();

private:
    static constexpr double GLOBAL_DENSITY_MAX = 1;
    /// The width of a column, and the unit to which heights are rounded.
    static constexpr double GRID_SIZE = 512;
    static constexpr double GENERATE_MARGIN_X = GRID_SIZE;
    static constexpr double LEVEL_SPACING = GRID_SIZE * 2.8;
    static constexpr int LEVEL_COUNT = 6;
    static constexpr int LEVELS_ABOVE_HERO = 4;
    static constexpr int CLEARED_COUNTER = -5;
    /// A magnet needs only this share of the distance between power-ups.
    static constexpr double MAGNET_DISTANCE_FACTOR = 0.2;

    const CollectableEntry* findItem(const char* id) const;
    void clearLevels();
    void fillLevel(int level, double column);
    void putSerie(int& counter, Point at);
    void putObstacle(int& counter, Point at);
    void putItem(double x, double y);
    const CollectableEntry* drawBooster();

    Context& c_;
    GameStateContext& gsc_;
    const WorldContent& world_;
    NumberGenerator generator_;
    RarityGroups<SerieEntry> series_;

    // Null for one that the content lacks.
    const CollectableEntry* coin_;
    const CollectableEntry* magnet_;
    const CollectableEntry* worm_;
    const CollectableEntry* battery_;
    const CollectableEntry* doubleCoins_;
    const CollectableEntry* superCoin_;

    /// For how many more columns each level is blocked; below 0 it is free.
    std::array<int, LEVEL_COUNT> levelCounters_{};
    /// Nothing has blocked a level since the last landing; all chances are halved until then.
    bool cleared_ = true;
    double lastColumn_ = 0;
    double obstaclesDensity_ = 0;
    double collectablesDensity_ = 0;
};

} // namespace qv
