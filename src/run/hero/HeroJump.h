#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <optional>

namespace qv {

class HeroState;

/// The timing of the hero's jumps: a held touch floats, a short one cuts the arc, and a tap just
/// before a landing is kept for it.
class HeroJump final {
public:
    explicit HeroJump(HeroState& hero) : hero_(hero) {}

    void reset();
    void update();

    void press();
    /// Times the hold from now, if the hero has only just left the ground.
    void continueJump();
    void release();

    void bufferTap();
    void dropBufferedTap() { jumpAsSoonAsPossibleRequestAt_.reset(); }

private:
    static constexpr Millis BUFFERED_TAP_LIFE = 200;
    static constexpr Millis BUFFERED_TAP_DELAY = 30;
    /// A released jump that rises slower than this turns downwards at `SHORT_JUMP_DROP_VY`.
    static constexpr double SHORT_JUMP_CUT_VY = -6;
    static constexpr double SHORT_JUMP_DROP_VY = 2;

    void checkLongJump();
    void cutShortJump();
    void fireBufferedTap();
    void endLongJump();

    HeroState& hero_;
    Owner runScope_;
    std::optional<Millis> longJumpStart_;
    std::optional<Millis> jumpAsSoonAsPossibleRequestAt_;
    /// The finger has been lifted.
    bool jumpEnded_ = false;
};

} // namespace qv
