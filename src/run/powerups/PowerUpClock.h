#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

/// A slow motion that a pick-up arms and the player sets off. It eases in, runs, and eases out.
class PowerUpClock final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;
    void end() override;

private:
    enum class Phase { NEW, ARMED, PHASE_EASING_IN, PHASE_RUNNING, PHASE_EASING_OUT };

    // The share of the way left that each step of an easing covers.
    static constexpr double EASE_IN_RATE = 0.005;
    static constexpr double EASE_OUT_RATE = 0.02;
    /// An easing is over when the slowing is this near to its target.
    static constexpr double CLOSE_ENOUGH = 0.075;

    void trigger();
    void easeIn();
    /// Takes one step towards the targets; true if there was none left to take.
    bool easeTowards(double slowTimeBy, double ability, double rate);

    Phase phase_ = Phase::NEW;
    /// From the trigger to the easing out.
    Millis slowMotionLength_ = 0;
    Millis triggeredAt_ = 0;
};

} // namespace qv
