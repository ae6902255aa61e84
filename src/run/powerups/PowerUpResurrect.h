#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

/// The extra life: the hero springs back into play, and the country woman waits again.
class PowerUpResurrect final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
};

} // namespace qv
