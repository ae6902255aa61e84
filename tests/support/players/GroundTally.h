#pragma once

#include <set>
#include <tuple>

namespace qv {

class ObstacleElement;
struct GameStateContext;

/// Counts what a run's hero has passed on plain ground, that is on the blocks that the slot filler
/// furnished rather than a module or the start: the blocks themselves, and the branches and mud on
/// them.
class GroundTally final {
public:
    /// Forgets where the last run's hero was; the counts go on.
    void startRun();
    /// Counts what the hero has passed since the last look. Call it once a frame.
    void look(const GameStateContext& gsc);

    int plainBlocks = 0;
    int branches = 0;
    int mud = 0;

private:
    bool isOnPlainGround(const GameStateContext& gsc, double x) const;

    /// Of the run's blocks, counting those already dropped.
    int nextBlock_ = 0;
    /// Obstacles are pooled, so one is known by its model and its place.
    std::set<std::tuple<const ObstacleElement*, double, double>> passed_;
};

} // namespace qv
