#pragma once

#include "world/NumberGenerator.h"

#include <vector>

namespace qv {

class Context;
class ObstacleElement;
struct GameStateContext;
struct ObstacleEntry;

/// Draws and places the obstacles of the sky.
class ObstaclesInAir final {
public:
    ObstaclesInAir(Context& c, GameStateContext& gsc);

    void init();
    /// `levelCounter` is minus the number of columns for which the air level has been free. Gives
    /// null if nothing was placed.
    ObstacleElement* putRandomAirObstacleAtPoint(double x, double y, int levelCounter);

    /// For how many columns the obstacle placed last blocks its level.
    int blockAirLevelFor = 0;
    /// Shared by the obstacles' movements; see `ElementPositionMovement::init`.
    double lastWeightUpdateX = 0;

private:
    struct Lot {
        const ObstacleEntry* entity;
        double difficulty;
        int needSpaceAtLevel;
        int blockLevelFor;
    };

    static constexpr double CLEAR_SKY_METRES = 15;
    static constexpr int MAX_DRAWS = 12;
    static constexpr double MAX_TILT_DEGREES = 5;

    Context& c_;
    GameStateContext& gsc_;
    NumberGenerator generator_;
    /// Each row of the world as often as its weight.
    std::vector<Lot> lots_;
};

} // namespace qv
