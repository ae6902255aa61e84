/*
 * Arms a slow motion that the player sets off later from the HUD, then eases the clock modifiers
 * in, holds them and eases them back to 1. init() subscribes to the button, trigger() starts the
 * clock, and update() moves through the remaining phases. The base's expiry test is not used by
 * update(), so waiting for the button costs no time.
 */
#include "run/powerups/PowerUpClock.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/PowerUpEntry.h"
#include "engine/EngineContext.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStats.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"

#include <cmath>

namespace qv {

void PowerUpClock::init() {
    PowerUp::init();
    // Repeats add up: two starts of 4000 give 8000, counted from the trigger and including the
    // easing in. The button is subscribed to just once, in the NEW phase.
    slowMotionLength_ += duration();
    if (phase_ == Phase::NEW) {
        phase_ = Phase::ARMED;
        ec_.hudMediator->stateToWnd.clockPowerupAvailable(true);
        ec_.hudMediator->wndToState.on(WndToGameStateMediator::CLOCK_POWERUP_TRIGGERED, this,
                                       &PowerUpClock::trigger);
    }
}

void PowerUpClock::trigger() {
    // Unsubscribed first, so that a second press cannot start the phases over.
    ec_.hudMediator->wndToState.off(WndToGameStateMediator::CLOCK_POWERUP_TRIGGERED, this,
                                    &PowerUpClock::trigger);
    ec_.hudMediator->stateToWnd.clockPowerupAvailable(false);
    phase_ = Phase::PHASE_EASING_IN;
    triggeredAt_ = c_.now;
    stats().timeSpeedUpCut(atLevel(entry_.cutSpeedUpBy));
    c_.s->p(SoundsEnum::PowerSlowMotion);
    ++stats().slowMotionPerformed;
    report(AchievementTypes::SLOW_DOWN_YOUR_CHICKEN_X_TIMES);
}

void PowerUpClock::update() {
    if (phase_ == Phase::PHASE_EASING_IN) {
        easeIn();
    } else if (phase_ == Phase::PHASE_RUNNING && c_.now - triggeredAt_ >= slowMotionLength_) {
        phase_ = Phase::PHASE_EASING_OUT;
    } else if (phase_ == Phase::PHASE_EASING_OUT && easeTowards(1, 1, EASE_OUT_RATE)) {
        end();
    }
}

void PowerUpClock::easeIn() {
    const double slowTimeBy = atLevel(entry_.slowTimeBy);
    const double ability = atLevel(entry_.incHeroAbilityBy);
    if (easeTowards(slowTimeBy, ability, EASE_IN_RATE)) {
        // easeTowards() stops a little short of its goal, so the exact values are set here.
        modifiers().clockPowerup_slowTimeBy = slowTimeBy;
        modifiers().clockPowerup_increaseHeroAbilityBy = ability;
        phase_ = Phase::PHASE_RUNNING;
    }
}

bool PowerUpClock::easeTowards(double slowTimeBy, double ability, double rate) {
    double& slowNow = modifiers().clockPowerup_slowTimeBy;
    double& abilityNow = modifiers().clockPowerup_increaseHeroAbilityBy;
    // Testing one value is enough to stop, as both close the same fraction of their gap per call:
    // at a rate of 0.1, going from 1 to 0.5 gives 0.95, then 0.905.
    if (std::abs(slowNow - slowTimeBy) < CLOSE_ENOUGH) {
        return true;
    }
    slowNow += (slowTimeBy - slowNow) * rate;
    abilityNow += (ability - abilityNow) * rate;
    return false;
}

void PowerUpClock::end() {
    modifiers().clockPowerup_slowTimeBy = 1;
    modifiers().clockPowerup_increaseHeroAbilityBy = 1;
    PowerUp::end();
}

} // namespace qv
