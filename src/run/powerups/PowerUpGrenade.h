#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

/// Makes a boy or fox let go: a moment after the bang the hero jumps free. It ends as it starts.
class PowerUpGrenade final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;

private:
    static constexpr Millis RELEASE_DELAY = 200;
};

} // namespace qv
