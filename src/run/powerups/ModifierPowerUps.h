#pragma once

#include "run/powerups/PowerUp.h"

namespace qv {

// The kinds that do no more than switch one of the hero's modifiers on for a time. A daze switches
// every modifier off, and only the battery comes back by itself.

/// Fools boys and foxes. It falls off when its time is up or the hero is dazed.
class PowerUpNpcMask final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;
    void end() override;
};

/// Makes food more nourishing.
class PowerUpWorm final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void end() override;
};

/// Gives a little energy at every step.
class PowerUpBattery final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;
    void end() override;
};

/// Pulls collectables towards the hero.
class PowerUpMagnet final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void end() override;
};

/// Multiplies the worth of coins.
class PowerUpCoins final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void end() override;
};

/// Makes the hero run faster. Its end time is a modifier too, so a daze takes that as well.
class PowerUpSpeed final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;
    void end() override;
};

} // namespace qv
