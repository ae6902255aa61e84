/*
 * Each kind writes a modifier shared through the hero in init(), after the base has picked the
 * player's level, and restores the neutral value in end() before the base has it removed. Expiry
 * is the base's, except that a speed-up runs on the end time kept among the modifiers. The mask
 * also ends early when its flag has been cleared elsewhere.
 */
#include "run/powerups/ModifierPowerUps.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/PowerUpEntry.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStats.h"
#include "run/hero/HeroState.h"

namespace qv {

void PowerUpNpcMask::init() {
    PowerUp::init();
    modifiers().npcMask = true;
    c_.s->p(SoundsEnum::PowerMask);
    report(AchievementTypes::USE_JAB_UP_X_TIMES);
}

void PowerUpNpcMask::update() {
    if (hasExpired() || !modifiers().npcMask) {
        end();
    }
}

void PowerUpNpcMask::end() {
    // The flag goes first, so whoever hears of the loss already finds the hero unmasked.
    modifiers().npcMask = false;
    hero().maskLost();
    PowerUp::end();
}

void PowerUpWorm::init() {
    PowerUp::init();
    modifiers().wormMultiplier = atLevel(entry_.param1);
    c_.s->p(SoundsEnum::PowerWorm);
    ++stats().wormsEaten;
}

void PowerUpWorm::end() {
    modifiers().wormMultiplier = 1;
    PowerUp::end();
}

void PowerUpBattery::init() {
    PowerUp::init();
    modifiers().batteryMultiplier = atLevel(entry_.param1);
    c_.s->p(SoundsEnum::PowerBattery);
    ++stats().batteriesUsed;
}

void PowerUpBattery::update() {
    // This must precede the base update, which may call end(): the other way round, the modifier
    // would be switched on again after the end.
    modifiers().batteryMultiplier = atLevel(entry_.param1);
    PowerUp::update();
}

void PowerUpBattery::end() {
    modifiers().batteryMultiplier = 0;
    PowerUp::end();
}

void PowerUpMagnet::init() {
    PowerUp::init();
    modifiers().magnetDistance = atLevel(entry_.distanceBase);
    c_.s->p(SoundsEnum::PowerMagnet);
    ++stats().magnetUsed;
}

void PowerUpMagnet::end() {
    modifiers().magnetDistance = 0;
    PowerUp::end();
}

void PowerUpCoins::init() {
    PowerUp::init();
    modifiers().coinsMultiplier = atLevel(entry_.param1);
    c_.s->p(SoundsEnum::PowerDoubleCoins);
}

void PowerUpCoins::end() {
    modifiers().coinsMultiplier = 1;
    PowerUp::end();
}

void PowerUpSpeed::init() {
    PowerUp::init();
    modifiers().speedUpMultiplier = atLevel(entry_.speedUpMulti);
    Millis& endAt = modifiers().speedUpEndAt;
    // A repeat extends the running speed-up: with a duration of 5000, starts at 1000 and 4000 give
    // an end at 6000, then 11000.
    endAt = (endAt == 0 ? c_.now : endAt) + duration();
    hero().startSuperRun();
    c_.s->p(SoundsEnum::PowerSpeedUp);
    ++stats().speedUpsUsed;
}

void PowerUpSpeed::update() {
    const Millis endAt = modifiers().speedUpEndAt;
    if (endAt != 0 && endAt <= c_.now) {
        end();
    }
}

void PowerUpSpeed::end() {
    modifiers().speedUpMultiplier = 1;
    // Without the 0, the next init() would count on from a time already past.
    modifiers().speedUpEndAt = 0;
    hero().stopSuperRun();
    PowerUp::end();
}

} // namespace qv
