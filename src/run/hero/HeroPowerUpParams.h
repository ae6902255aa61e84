#pragma once

#include "platform/core/Units.h"

namespace qv {

/// The hero's present power-up modifiers; each starts at its neutral value.
struct HeroPowerUpParams {
    /// Energy gained per step.
    double batteryMultiplier = 0;
    double clockPowerup_slowTimeBy = 1;
    double clockPowerup_increaseHeroAbilityBy = 1;
    double coinsMultiplier = 1;
    /// Multiplies the energy of good food.
    double wormMultiplier = 1;
    /// The reach of the magnet in world pixels.
    double magnetDistance = 0;
    bool npcMask = false;
    double speedUpMultiplier = 1;
    /// On the frame clock; 0 while there is no speed-up.
    Millis speedUpEndAt = 0;

    void reset() { *this = {}; }
};

} // namespace qv
