#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

/// Spins the hero forward, out of the country woman's reach, and then shoots it into the sky.
class PowerUpTornado final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;

private:
    // The spinning hero's speed swings between a share of the entry's and all of it.
    static constexpr double WOBBLE_LOW_SHARE = 0.1;
    static constexpr double WOBBLE_SECONDS = 0.25;
    static constexpr int WOBBLE_REPEATS = 10;
    static constexpr double DUST_CHANCE_PER_STEP = 0.05;

    void startWobble();
    void shoot();
    void raiseDust();

    /// Owns the wobble and the timer of the shot.
    Owner spin_;
    bool hasShot_ = false;
};

} // namespace qv
