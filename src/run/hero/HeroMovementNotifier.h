#pragma once

#include "platform/core/Owner.h"

#include <vector>

namespace qv {

class Context;
class EngineContext;
struct GameStateContext;

/// Hands the hero's movement to the missions, and tells the player how far off the record is.
class HeroMovementNotifier final : public Owner {
public:
    HeroMovementNotifier(Context& c, GameStateContext& gsc, EngineContext& ec);

    /// The milestones on the way to a best distance, in metres, ending with that distance itself.
    static std::vector<int> milestonesFor(int record);

    void init();
    /// After each of the hero's physics steps.
    void notify();
    void showHopWhenCaught();
    /// True once in a run, when it is time to place the record marker.
    bool isRecordNearby();

private:
    // In metres.
    static constexpr int MIN_RECORD_FOR_BANNERS = 250;
    static constexpr int RECORD_MARKER_RANGE = 15;

    int distance() const;

    Context& c_;
    GameStateContext& gsc_;
    EngineContext& ec_;
    /// The milestones still ahead.
    std::vector<int> notifyHops_;
    bool hasPlacedRecordImage_ = false;
};

} // namespace qv
