#pragma once

#include "world/AirElementsGenerator.h"
#include "world/NumberGenerator.h"

namespace qv {

class BlockGroundElement;

/// Decides what stands on each slot of a plain block: a collectable, an obstacle, a platform or
/// nothing. It also holds the generator of the air.
class ElementsGeneratorProxy final {
public:
    ElementsGeneratorProxy(Context& c, GameStateContext& gsc);

    /// The release counters carry over from the last run.
    void init();
    void process(const BlockGroundElement& block);

    /// NaN stands for the world's own; a sum above 1 is scaled down.
    void setDensities(double collectables, double obstacles, double platforms);
    void setDefaultDensities() { densities_ = defaults_; }

    /// Counts down at each slot; an item may come at 0 or less.
    int releaseSlotsCollectables = 0;
    /// Counts down at each slot; an obstacle or platform may come below 0, where it tells how many
    /// slots have stayed empty.
    int releaseSlotsObstacles = 0;
    AirElementsGenerator airElementsGenerator;

private:
    static constexpr std::uint32_t SEED_OFFSET = 76324;
    static constexpr double GLOBAL_DENSITY_MAX = 1;
    // In slots.
    static constexpr int RELEASE_AFTER_BARE_BLOCK = 3;
    static constexpr int COLLECTABLES_RELEASE_AFTER_SERIE = 3;
    static constexpr int OBSTACLES_RELEASE_AFTER_SERIE = 2;
    static constexpr int COLLECTABLES_RELEASE_AFTER_OBSTACLE = 2;

    struct Densities {
        double collectables = 0;
        double obstacles = 0;
        double platforms = 0;

        double sum() const { return collectables + obstacles + platforms; }
        Densities normalised() const;
    };

    void fillSlot(const BlockGroundElement& block, int slot);
    void tryObstacleOrPlatform(const BlockGroundElement& block, int slot);

    GameStateContext& gsc_;
    NumberGenerator generator_;
    Densities defaults_;
    Densities densities_;
};

} // namespace qv
