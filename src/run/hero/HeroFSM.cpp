/*
 * Changes the hero's state together with the speeds that belong to it. Transitions pass through
 * enter(), which refuses them while the hero is stopped; reset() and revive() write the state
 * directly to get past that. Jumps and falls remember the ground state they left, and
 * verticalHit() returns the hero to it after settling glides, air hits and hunger. A speed-up that
 * starts or ends in mid-air, or an escape run that ends there, alters the remembered state instead
 * of the current one.
 */
#include "run/hero/HeroFSM.h"

#include "app/Context.h"
#include "app/content/RunTuning.h"
#include "platform/core/Numbers.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/items/PlatformElement.h"
#include "world/missions/Missions.h"

#include <algorithm>

namespace qv {

HeroFSM::HeroFSM(Context& c, GameStateContext& gsc, HeroState& character)
    : FSM(c, gsc), character_(character), tuning_(character.tuning) {}

void HeroFSM::reset() {
    // Written directly, because enter() would refuse to leave a stopped state from the last run.
    currentState = IDLE;
    beforeJumpOrFallState_ = RUNNING;
    glideStartAtX = 0;
    hitByAirObstacle_ = false;
}

void HeroFSM::update() {
    GameStats& stats = gsc_.gameState->stats;
    const double height = character_.heightAboveGround;
    if (is(JUMPING, DOUBLE_JUMPING) && height > stats.jumpHighest) {
        stats.jumpHighest = height;
    } else if (is(GLIDING) && height > stats.flightHighest) {
        stats.flightHighest = height;
    }
}

/// Every change of state goes through here. Returns whether it was allowed.
bool HeroFSM::enter(State state, double vx, double vy) {
    if (isStopped()) {
        return false;
    }
    currentState = state;
    character_.vx = vx;
    character_.vy = vy;
    return true;
}

FSM::State HeroFSM::plainRunState() const {
    return character_.powerUpParams.speedUpMultiplier > 1 ? SUPER_RUNNING : RUNNING;
}

void HeroFSM::run() {
    // Passing vy back in keeps the vertical motion as it was.
    enter(plainRunState(), tuning_.heroRunVx, character_.vy);
}

void HeroFSM::superRun() {
    const double vx = tuning_.heroRunVx * character_.powerUpParams.speedUpMultiplier;
    enter(SUPER_RUNNING, vx, character_.vy);
}

void HeroFSM::walk() {
    enter(WALKING, tuning_.heroWalkVx, character_.vy);
}

void HeroFSM::escapeRun() {
    enter(ESCAPE_RUN, tuning_.heroEscapeSpeedMultiplier * tuning_.heroRunVx, character_.vy);
}

void HeroFSM::idle() {
    enter(IDLE, character_.vx, character_.vy);
}

void HeroFSM::jump() {
    // Read now, because enter() overwrites currentState.
    const State from = currentState;
    // A standing hero gets a forward speed of his own, or he would jump straight up.
    const double vx = character_.vx == 0 ? tuning_.heroJumpVx : character_.vx;
    if (!enter(JUMPING, vx, tuning_.heroJumpVy)) {
        return;
    }
    // A jump from within a jump keeps the first origin: WALKING, JUMPING, JUMPING still lands in
    // WALKING.
    if (from != JUMPING) {
        beforeJumpOrFallState_ = from;
    }
    ++gsc_.gameState->stats.jumpsMade;
}

void HeroFSM::doubleJump() {
    const double vx = character_.vx == 0 ? tuning_.heroDoubleJumpVx : character_.vx;
    if (enter(DOUBLE_JUMPING, vx, tuning_.heroDoubleJumpVy)) {
        dispatch(EVENT_DOUBLE_JUMP);
        ++gsc_.gameState->stats.jumpsMade;
    }
}

void HeroFSM::fall() {
    if (isFlying()) {
        // Undoes the reduced gravity that glide() sets.
        character_.gravityRatio = 1;
    } else if (is(SUPER_RUNNING, RUNNING, WALKING, ESCAPE_RUN)) {
        // Only ground states are recorded. A fall out of a jump keeps what jump() stored, so
        // RUNNING, JUMPING, FALLING lands in RUNNING.
        beforeJumpOrFallState_ = currentState;
    }
    enter(FALLING, character_.vx, character_.vy);
}

void HeroFSM::flyUp() {
    enter(FLYING_UP, character_.vx, tuning_.heroFlyUpVy);
}

void HeroFSM::glide() {
    if (!enter(GLIDING, tuning_.heroGlidingVx, 0)) {
        return;
    }
    character_.gravityRatio = tuning_.heroGlidingGravityRatio;
    // A second glide before landing keeps the first start, so the flight is measured from there.
    if (glideStartAtX == 0) {
        glideStartAtX = truncate(character_.x);
    }
    ++gsc_.gameState->stats.flightsMade;
}

void HeroFSM::verticalHit(Element& element) {
    character_.vy = LANDING_VY;
    character_.gravityRatio = 1;
    // Must come before the return to the ground state, whose listeners may expect the flight to be
    // settled.
    if (glideStartAtX > 0) {
        endGlide(element);
    }
    if (hitByAirObstacle_) {
        endAirHit();
    }
    // With a flying threshold of 40, a landing with less than 10 energy uses a snack.
    if (character_.energy < SNACK_ENERGY_SHARE * tuning_.heroFlyingAvailableAtEnergy &&
        !isStopped()) {
        character_.useSnack();
    }
    // A contact while already on the ground gets the resets above but no event. The event goes out
    // after the transition.
    if (isInAir()) {
        returnToGroundState();
        dispatch(EVENT_VERTICAL_HIT, &element);
    }
}

void HeroFSM::endGlide(const Element& landedOn) {
    // A glide begun at x 1200 that lands at 1850.5 counts as 650.5. Only a longer flight replaces
    // the record, but missions hear of each one.
    const double length = character_.x - glideStartAtX;
    GameStats& stats = gsc_.gameState->stats;
    stats.flightLongest = std::max(stats.flightLongest, length);
    dispatch(EVENT_FLIGHT_ENDED, length);
    gsc_.missions->dispatch(MissionTypes::HERO_FLY_FOR, length);
    glideStartAtX = 0;

    const auto* platform = dynamic_cast<const PlatformElement*>(&landedOn);
    if (platform && platform->airPlatform) {
        character_.startGlidingImmidiately = true;
    }
}

void HeroFSM::endAirHit() {
    // Dates the shield back so that 40% of its time is left: with a shield time of 5000 it starts
    // 3000 ago and lasts 2000 more.
    character_.startTimedShield(c_.now -
                                AIR_HIT_SHIELD_SPENT_AT_LANDING * tuning_.ressurectShieldTime);
    hitByAirObstacle_ = false;
    character_.disableActions = false;
}

void HeroFSM::returnToGroundState() {
    switch (beforeJumpOrFallState_) {
    case SUPER_RUNNING:
        superRun();
        break;
    case WALKING:
        walk();
        break;
    case ESCAPE_RUN:
        escapeRun();
        break;
    // Also covers remembered states that are not ground states, such as IDLE after revive() or a
    // daze that ended in a jump.
    default:
        run();
    }
}

void HeroFSM::caught() {
    enter(CATCHING, 0, 0);
}

void HeroFSM::rake() {
    enter(HIT_BY_RAKE, 0, 0);
}

void HeroFSM::bang() {
    enter(BANGED_BY_BRANCH, 0, 0);
}

void HeroFSM::trapped() {
    enter(TRAPPED, 0, 0);
}

void HeroFSM::inFire() {
    enter(IN_FIRE, character_.vx, FIRE_VY);
}

void HeroFSM::inMud() {
    enter(IN_MUD, 0, MUD_VY);
}

void HeroFSM::hitByAirObstacle() {
    if (isStopped()) {
        return;
    }
    hitByAirObstacle_ = true;
    character_.disableActions = true;
    // A start in the future keeps the elapsed time negative, so the shield cannot run out before
    // endAirHit() dates it anew.
    character_.startTimedShield(c_.now + AIR_HIT_SHIELD_DELAY);
}

void HeroFSM::revive() {
    // Lifts the stopped state, without which enter() would refuse the jump. The landing then leads
    // to run().
    currentState = IDLE;
    // Otherwise the landing would cut the new shield short.
    hitByAirObstacle_ = false;
    jump();
}

/// Power-ups and escape runs keep their own time, and must not drag a held hero along.
void HeroFSM::setVxUnlessHeld(double vx) {
    if (!isStopped() && !currentState_isDizzy() && !is(CATCHING)) {
        character_.vx = vx;
    }
}

// The speed-up multiplier must be set before this call. In mid-air the speed changes at once,
// while the state waits for the landing.
void HeroFSM::startSuperRun() {
    if (is(RUNNING, WALKING)) {
        superRun();
    } else {
        setVxUnlessHeld(tuning_.heroRunVx * character_.powerUpParams.speedUpMultiplier);
        beforeJumpOrFallState_ = SUPER_RUNNING;
    }
}

// The multiplier must be back to 1 first, or run() would choose SUPER_RUNNING again.
void HeroFSM::stopSuperRun() {
    if (is(SUPER_RUNNING)) {
        run();
    } else {
        beforeJumpOrFallState_ = RUNNING;
    }
}

void HeroFSM::stopEscapeRun() {
    setVxUnlessHeld(tuning_.heroRunVx);
    beforeJumpOrFallState_ = plainRunState();
}

} // namespace qv
