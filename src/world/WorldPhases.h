#pragma once

#include "world/NumberGenerator.h"

namespace qv {

class BlockGroundElement;
class ContentWorldPhases;
class Context;
class SceneryPort;
struct GameStateContext;
struct PhaseDensity;
struct PhaseEntry;

/// Gives a run its changing character: each phase retunes the generators for a number of plain
/// blocks, and then draws its successor.
class WorldPhases final {
public:
    WorldPhases(Context& c, GameStateContext& gsc);

    /// Enters the default phase.
    void init();
    /// Counts a plain block that has been laid and filled.
    void process(const BlockGroundElement& block);

    /// Null only when the content names no phase to start with.
    const PhaseEntry* currentPhase() const { return currentPhase_; }

private:
    static constexpr std::uint32_t SEED_OFFSET = 8936548;

    void enter(const PhaseEntry& phase);
    SceneryPort& scenery() const;
    void restoreDensities();
    void setDensities(const PhaseDensity& density);
    void setWeights(const PhaseEntry& phase);

    GameStateContext& gsc_;
    const ContentWorldPhases& content_;
    NumberGenerator generator_;
    const PhaseEntry* currentPhase_ = nullptr;
    int currentPhaseLength_ = 0;
    int lengthCounter_ = 0;
};

} // namespace qv
