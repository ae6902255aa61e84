#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class HeroState;
struct GameStateContext;

/// Shows what power-ups leave lying on the ground: a thrown banana, and the mask that has fallen
/// off. They are decoration only.
class PowerUpSubLayer final : public Container {
public:
    PowerUpSubLayer(Context& c, GameStateContext& gsc);

    void init() { removeChildren(); }
    /// Drops what has passed the screen's left edge, given as a world x.
    void update(double leftEdge);

private:
    static constexpr double MASK_WIDTH = 160;
    static constexpr double MASK_LYING_SCALE = 0.7;
    /// How far behind the foot it lands, and how much farther back it starts.
    static constexpr double MASK_BEHIND = 40;
    static constexpr double MASK_SUNK_SHARE = 0.1;
    // A fall of h pixels takes FACTOR * h ^ EXPONENT seconds.
    static constexpr double MASK_FALL_FACTOR = 0.1;
    static constexpr double MASK_FALL_EXPONENT = 0.2;

    void onThrowBanana();
    void onMaskLost();

    Context& c_;
    HeroState& hero_;
};

} // namespace qv
