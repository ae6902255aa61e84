/*
 * Runs the escape sprint from the HUD's request to its timed end. While no sprint is on, update()
 * tells the HUD whether one can be offered; start() then spends the energy, raises a shield and
 * changes the hero's state. Sprint and shield are both timed from escapeRunStart_ but have
 * separate durations, so either may outlast the other.
 */
#include "run/hero/HeroEscapeRun.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/content/RunTuning.h"
#include "engine/EngineContext.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/EnginePort.h"
#include "run/ports/HudPort.h"

namespace qv {

HeroEscapeRun::HeroEscapeRun(HeroState& hero, EngineContext& ec) : hero_(hero), ec_(ec) {
    ec.hudMediator->wndToState.on(WndToGameStateMediator::HERO_ESCAPE_RUN, this,
                                  &HeroEscapeRun::start);
}

void HeroEscapeRun::reset() {
    escapeRunStart_.reset();
    escapeRunOn_ = false;
    hasRessurectShieldFromEscapeRun_ = false;
}

void HeroEscapeRun::update() {
    // Only a shield raised by the sprint is dropped here. One from another source keeps its own
    // time.
    if (hasRessurectShieldFromEscapeRun_ && hasLasted(hero_.tuning.heroEscapeRunShieldDuration)) {
        hero_.hasRessurectShield = false;
        hasRessurectShieldFromEscapeRun_ = false;
    }
    if (!escapeRunOn_) {
        ec_.hudPort->heroEscapeRun(isOffered());
    } else if (hasLasted(hero_.tuning.heroEscapeRunDuration)) {
        end();
    }
}

bool HeroEscapeRun::hasJustStarted() const {
    return !hasLasted(DAZE_GRACE);
}

void HeroEscapeRun::start() {
    if (hero_.fsm->isStopped()) {
        return;
    }
    escapeRunStart_ = hero_.c.now;
    // A hero who is already shielded keeps that shield, and the sprint does not claim it.
    if (!hero_.hasRessurectShield) {
        hero_.hasRessurectShield = true;
        hasRessurectShieldFromEscapeRun_ = true;
    }
    escapeRunOn_ = true;
    hero_.fsm->escapeRun();
    hero_.c.s->p(SoundsEnum::HeroEscapeRun);
    ec_.enginePort->screenShotWithChance(SCREENSHOT_CHANCE);
    hero_.energy = 0;
    // Withdraws the offer at once, since update() sends no offers while the sprint is on.
    ec_.hudPort->heroEscapeRun(false);
}

void HeroEscapeRun::end() {
    escapeRunOn_ = false;
    // In mid-air or in a daze the current state must stay, so only the speed and the state to land
    // in are changed.
    if (hero_.fsm->is(FSM::ESCAPE_RUN)) {
        hero_.fsm->run();
    } else {
        hero_.machine().stopEscapeRun();
    }
}

bool HeroEscapeRun::isOffered() const {
    const RunTuning& tuning = hero_.tuning;
    return hero_.energy / tuning.heroMaxEnergy >= tuning.heroEscapeEnergyNeed &&
           hero_.heightAboveGround < tuning.heroGlideIndicatorAtHeight &&
           hero_.powerUpParams.speedUpMultiplier == 1 &&
           hero_.fsm->is(FSM::RUNNING, FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FALLING);
}

bool HeroEscapeRun::hasLasted(Millis duration) const {
    // With no start recorded this counts as elapsed, so hasJustStarted() is false before the first
    // sprint.
    return !escapeRunStart_ || hero_.c.now - *escapeRunStart_ >= duration;
}

} // namespace qv
