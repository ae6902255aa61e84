#pragma once

#include "world/ElementPool.h"
#include "world/NumberGenerator.h"
#include "world/items/PlatformElement.h"

namespace qv {

class BlockGroundElement;

/// Puts the floating boards into the world, and lets them carry the hero and the pursuers.
class Platforms final {
public:
    Platforms(Context& c, GameStateContext& gsc);

    void init();
    void update(double k);

    /// Puts a drawn platform above a slot, and returns how many slots to keep free after it: 0 when
    /// none fitted.
    int putPlatform(const BlockGroundElement& block, int slotIndex, int emptySlotsBefore);
    /// Without an entity one is drawn, along with its size. Null only when the content has none.
    PlatformElement* putPlatformAtPoint(const PlatformEntry* entity, double x, double y,
                                        double size);
    void putBackToPool(PlatformElement& model) { pool_.putBack(model); }
    /// The platforms in the world, in the order of placement.
    const std::vector<PlatformElement*>& vec() const { return pool_.active(); }

    /// Placed and still without a view; whoever makes the views empties it.
    std::vector<PlatformElement*> justGenerated;

private:
    static constexpr std::uint32_t SEED_OFFSET = 756373;
    static constexpr int MODELS_IN_POOL_AT_START = 10;
    // The least height above a slot, and the most that chance adds to it.
    static constexpr int PLATFORM_MIN_OFFSET_Y = 420;
    static constexpr int PLATFORM_RANDOMIZE_OFFSET_Y = 600;
    static constexpr double MAX_TILT_DEGREES = 3;
    static constexpr int MAX_DRAWS = 10;

    struct Lot {
        const PlatformEntry* entity = nullptr;
        double size = 1;
    };

    PlatformElement& place(const Lot& lot, double x, double y);

    Context& c_;
    GameStateContext& gsc_;
    NumberGenerator generator_;
    ElementPool<PlatformElement> pool_;
    /// Each row of the world as many times as its weight.
    std::vector<Lot> lots_;
};

} // namespace qv
