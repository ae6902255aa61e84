#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

/// Refills the hero's energy, quickly at first and then more and more slowly.
class PowerUpSnack final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;

private:
    static constexpr double SHARE_PER_STEP = 0.05;
    static constexpr double MIN_ENERGY_PER_STEP = 1;

    double energyToAdd_ = 0;
};

} // namespace qv
