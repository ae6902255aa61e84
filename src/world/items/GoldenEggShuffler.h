#pragma once

#include "app/content/WorldRows.h"

#include <vector>

namespace qv {

class Context;
class GameState;
struct CollectableEntry;
struct WorldContent;

/// Draws what the golden eggs of a run hold.
class GoldenEggShuffler final {
public:
    GoldenEggShuffler(Context& c, GameState& /*gameState*/) : c_(c) {}

    /// Narrows the world's rewards to those that the player can receive now.
    void initForWorld(const WorldContent& world);
    /// Null when there is nothing to win.
    const EggReward* drawReward() const;

private:
    bool canReceive(const CollectableEntry& reward) const;

    Context& c_;
    /// Each reward as many times as its weight.
    std::vector<const EggReward*> rewards_;
};

} // namespace qv
