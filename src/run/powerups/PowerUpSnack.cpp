/*
 * Pays out a stock of energy bite by bite, one per step; a further `init` adds to the stock.
 */
#include "run/powerups/PowerUpSnack.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/PowerUpEntry.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStats.h"
#include "run/hero/HeroState.h"

namespace qv {

void PowerUpSnack::init() {
    energyToAdd_ += atLevel(entry_.calories);
    c_.s->p(SoundsEnum::PowerSnack);
    ++stats().snacksEaten;
    report(AchievementTypes::EAT_SNACK_X_TIMES);
    report(AchievementTypes::USE_JAB_UP_X_TIMES);
}

void PowerUpSnack::update() {
    // Above 20 a bite is 5% (100 gives 5, then 4.75), below that 1. The outer `min` makes the last
    // bite the exact remainder, so the stock ends at zero.
    const double bite =
        std::min(std::max(MIN_ENERGY_PER_STEP, SHARE_PER_STEP * energyToAdd_), energyToAdd_);
    energyToAdd_ -= bite;
    hero().addEnergy(bite);
    if (energyToAdd_ <= 0) {
        end();
    }
}

} // namespace qv
