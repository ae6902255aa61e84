/*
 * Shapes a jump by how long the touch lasts. press() and continueJump() start the clock of the
 * hold, release() stops it, and update() then floats the hero, ends the float or cuts the arc. A
 * tap that comes too early is stored and fired on the ground. Negative vy is upwards.
 */
#include "run/hero/HeroJump.h"

#include "app/Context.h"
#include "app/content/RunTuning.h"
#include "platform/core/Timers.h"
#include "run/hero/HeroState.h"

namespace qv {

void HeroJump::reset() {
    // Stops a buffered jump that is still waiting for its delay from firing in the new run.
    runScope_.cancelCallbacks();
    endLongJump();
    dropBufferedTap();
    jumpEnded_ = false;
}

void HeroJump::update() {
    checkLongJump();
    cutShortJump();
    fireBufferedTap();
}

void HeroJump::press() {
    longJumpStart_ = hero_.c.now;
    jumpEnded_ = false;
}

void HeroJump::continueJump() {
    // vy equals the take-off speed only until something changes it, so a jump that is further
    // along does not restart the clock.
    if (hero_.vy == hero_.tuning.heroJumpVy) {
        longJumpStart_ = hero_.c.now;
    }
}

void HeroJump::release() {
    if (hero_.longJump) {
        hero_.fsm->fall();
    }
    endLongJump();
    jumpEnded_ = true;
}

void HeroJump::bufferTap() {
    jumpAsSoonAsPossibleRequestAt_ = hero_.c.now;
}

void HeroJump::checkLongJump() {
    const bool held = longJumpStart_ && !jumpEnded_;
    if (!held || !hero_.fsm->is(FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FALLING)) {
        // Also clears the start time after a release, which cutShortJump() requires; hence the
        // order in update().
        endLongJump();
    } else if (hero_.c.now - *longJumpStart_ >= hero_.tuning.heroLongJumpDuration) {
        hero_.fsm->fall();
        endLongJump();
    } else if (hero_.vy >= 0) {
        hero_.longJump = true;
    }
}

void HeroJump::cutShortJump() {
    // At -8 the released jump goes on rising; once gravity has slowed it to -5, it is turned to 2
    // at once.
    const bool nearTop = hero_.vy > SHORT_JUMP_CUT_VY && hero_.vy < 0;
    if (nearTop && jumpEnded_ && !longJumpStart_ && hero_.fsm->is(FSM::JUMPING)) {
        hero_.vy = SHORT_JUMP_DROP_VY;
    }
}

void HeroJump::fireBufferedTap() {
    if (!jumpAsSoonAsPossibleRequestAt_ || !hero_.isInGroundState() ||
        hero_.c.now - *jumpAsSoonAsPossibleRequestAt_ >= BUFFERED_TAP_LIFE) {
        return;
    }
    // Dropped before the delay, or the next update would queue a second jump for the same tap.
    dropBufferedTap();
    hero_.c.timers.after(runScope_, BUFFERED_TAP_DELAY, [this] {
        hero_.jump();
        hero_.continueJump();
    });
}

void HeroJump::endLongJump() {
    longJumpStart_.reset();
    hero_.longJump = false;
}

} // namespace qv
