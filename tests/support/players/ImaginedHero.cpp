/*
 * Predicts what a press or release leads to by moving a simplified hero through a Sight. The
 * constructor copies the real hero's motion; each advance is one frame, which moves him, settles
 * ground and obstacles, collects prizes and then updates the jump or flight. Deeds, prizes, lost
 * way and collisions all go into one score, so different touches can be compared. y grows
 * downwards, so upward speeds are negative.
 */
#include "support/players/ImaginedHero.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/PhysicsContent.h"
#include "app/content/RunTuning.h"
#include "engine/Engine.h"
#include "run/GameStateContext.h"
#include "run/Physics.h"
#include "run/hero/HeroState.h"

#include <cmath>

namespace qv {
namespace {

constexpr int STEPS_A_FRAME = 3;
constexpr double FRAME_MILLIS = 1000.0 / 60;
constexpr int EARLY_TAP_FRAMES = 12;
// Multiplies the way down, not the speed, and only in the Falling state.
constexpr double FALL_HASTE = 1.2;
constexpr double FALLS_FROM_HEIGHT = 100;

// From the foot: the beak, which meets walls, and the point that picks things up.
constexpr Point BEAK{93, -110};
constexpr Point GRASP{-13, -80};
// With GRASP this takes in prizes from 240 above the foot to 80 below it.
constexpr double GRASP_REACH = 160;
constexpr double STEP_UP = 10;

constexpr double CRUISING_HEIGHT = 1100;
constexpr double CRUISING_LEEWAY = 1500;

// In coins.
constexpr double COST_OF_PIXEL_LOST = 0.15;
// As much as about 1333 pixels lost against a wall.
constexpr double COST_OF_DAZE = 200;
constexpr double COST_OF_DEATH = 2000;

} // namespace

// Keeps pointers to the sight, the motives and the hero's tuning, so all three must outlive it.
// supported_ starts false, so a running hero counts as steady only after the first advance.
ImaginedHero::ImaginedHero(const HeroState& hero, const Sight& sight, const Motives& motives)
    : foot{hero.x + hero.downOffsets.front().x, hero.y + hero.downOffsets.front().y},
      sight_(&sight), motives_(&motives), tuning_(&hero.tuning), state_(stateOf(hero)),
      vx_(hero.vx), vy_(hero.vy), gravityRatio_(hero.gravityRatio), energy_(hero.energy) {
    const PhysicsContent& physics = hero.c.cnt->cntPhysics->priv;
    stepY_ = physics.time_divide * hero.gsc.physics->time_divide /
             (hero.c.engine->physicsDivider() * hero.powerUpParams.clockPowerup_slowTimeBy);
    stepX_ = stepY_ / hero.powerUpParams.clockPowerup_increaseHeroAbilityBy;
    gravity_ = physics.g * stepX_;
    // Steps past the prizes already behind the grasp; the score is then cleared so that they earn
    // nothing.
    takePrizes();
    score = 0;
}

ImaginedHero::State ImaginedHero::stateOf(const HeroState& hero) {
    switch (hero.fsm->currentState) {
    case FSM::JUMPING:
        return State::Jumping;
    case FSM::DOUBLE_JUMPING:
        return State::DoubleJumping;
    case FSM::FALLING:
        return State::Falling;
    case FSM::FLYING_UP:
        return State::Beating;
    case FSM::GLIDING:
        return State::Gliding;
    default:
        return State::Running;
    }
}

// Speed over gravity gives steps, three of which make a frame: a jump speed of -24 with gravity
// 0.5 takes 48 steps, or 16 frames.
double ImaginedHero::framesToTop() const {
    return -tuning_->heroJumpVy / gravity_ / STEPS_A_FRAME;
}

// What a touch does depends on the state: a wing beat in flight, a jump from the ground, a double
// jump from a jump, and flight from a double jump.
void ImaginedHero::press() {
    const RunTuning& tuning = *tuning_;
    if (isFlying()) {
        gravityRatio_ = tuning.heroFlyUpGravity;
        beatWings();
        return;
    }
    // Cut down to whole frames: 310 ms are 18.6 frames and count as 18.
    holdLeft_ = static_cast<int>(static_cast<double>(tuning.heroLongJumpDuration) / FRAME_MILLIS);
    if (state_ == State::Running) {
        jump();
    } else if (state_ == State::DoubleJumping) {
        if (energy_ >= tuning.heroFlyingAvailableAtEnergy + tuning.heroDoubleJumpEnergyStep &&
            height() >= tuning.heroGlideIndicatorAtHeight) {
            beatWings();
        }
    } else if (state_ == State::Jumping && energy_ >= tuning.heroDoubleJumpEnergyStep &&
               vy_ <= tuning.heroDoubleJumpUnabledForVY &&
               height() > tuning.heroDoubleJumpMinHeight) {
        energy_ -= tuning.heroDoubleJumpEnergyStep;
        state_ = State::DoubleJumping;
        vy_ = tuning.heroDoubleJumpVy;
        score += motives_->doubleJump;
    } else {
        // Too early for a jump, or made while falling. The tap is kept for a landing soon after,
        // and costs one coin so that a pointless touch scores below none.
        earlyTapLeft_ = EARLY_TAP_FRAMES;
        score -= 1;
    }
}

// Also called by updateJump when the hold runs out, so a long jump ends the same way however the
// finger leaves it.
void ImaginedHero::release() {
    if (floating_) {
        state_ = State::Falling;
    }
    floating_ = false;
    holdLeft_ = 0;
}

void ImaginedHero::jump() {
    state_ = State::Jumping;
    // A hero who stands still gets a forward speed; a moving one keeps his own.
    vx_ = vx_ == 0 ? tuning_->heroJumpVx : vx_;
    vy_ = tuning_->heroJumpVy;
    earlyTapLeft_ = 0;
    score += motives_->jump;
}

void ImaginedHero::beatWings() {
    if (energy_ <= 0) {
        stopped = true;
        score -= COST_OF_DEATH;
    }
    state_ = State::Beating;
    vy_ = tuning_->heroFlyUpVy;
    energy_ -= tuning_->heroFlyMoveEnergyCost;
    holdLeft_ = 0;
    score += motives_->wingBeat;
}

// Keeps the old place, since the collisions depend on where the foot came from.
void ImaginedHero::advance() {
    const Point from = foot;
    move();
    supported_ = blocked = false;
    meetGround(from);
    for (const Sight::Thing& thing : sight_->things) {
        if (foot.x > thing.left && foot.x < thing.right && foot.y > thing.top) {
            meetThing(thing, from);
        }
    }
    // Only the way forward is undone. The vertical move stays, so a hero who is still rising can
    // get over the edge in a later frame.
    if (blocked) {
        score -= COST_OF_PIXEL_LOST * (foot.x - from.x);
        foot.x = from.x;
    }
    takePrizes();
    if (isFlying()) {
        updateFlight();
    } else {
        updateJump();
    }
}

void ImaginedHero::move() {
    const double fastest = isGliding() ? tuning_->heroGlidingMaxVy
                           : floating_ ? tuning_->heroLongJumpMaxVy
                                       : HUGE_VAL;
    const double haste = state_ == State::Falling ? FALL_HASTE : 1;
    for (int step = 0; step < STEPS_A_FRAME; ++step) {
        // The cap is applied before gravity, so the speed may exceed it by one step's pull.
        // gravityRatio_ acts on both speed and way: at 0.5 the pull is halved, and so is the
        // distance made at a given speed.
        vy_ = std::min(vy_, fastest) + gravity_ * gravityRatio_;
        foot.y += vy_ * stepY_ * gravityRatio_ * haste;
    }
    foot.x += vx_ * stepX_ * STEPS_A_FRAME;
}

void ImaginedHero::meetGround(Point from) {
    // Ground ahead that is higher than the beak is a wall. With the foot at 500 the beak is at
    // 390, so ground at 380 blocks and ground at 400 does not. When blocked, the level is read at
    // the old place, or the hero would be lifted onto the wall.
    blocked = sight_->groundAt(foot.x + BEAK.x) < foot.y + BEAK.y;
    if (const double ground = sight_->groundAt(blocked ? from.x : foot.x); foot.y >= ground) {
        land(ground, tuning_->heroStartVy);
    }
}

// Expects a foot already between the sides and below the top. Coming down from no more than
// STEP_UP below the top counts as landing; a block stops only a hero who entered from its left.
void ImaginedHero::meetThing(const Sight::Thing& thing, Point from) {
    const bool fromAbove = from.y <= thing.top + STEP_UP && vy_ > 0;
    switch (thing.kind) {
    case Sight::Kind::Platform:
    case Sight::Kind::Block:
        if (fromAbove) {
            land(thing.top, 0);
        } else if (foot.y <= thing.bottom && from.x <= thing.left) {
            blocked = true;
        }
        break;
    case Sight::Kind::Daze:
    case Sight::Kind::Fatal:
        // A foot below the box passes underneath unharmed.
        if (foot.y <= thing.bottom) {
            stopped = true;
            score -= thing.kind == Sight::Kind::Fatal ? COST_OF_DEATH : COST_OF_DAZE;
        }
        break;
    }
}

// Ends any jump or flight and restores normal gravity, and running speed after a glide.
void ImaginedHero::land(double y, double vy) {
    if (vx_ == tuning_->heroGlidingVx) {
        vx_ = tuning_->heroRunVx;
    }
    foot.y = y;
    vy_ = vy;
    gravityRatio_ = 1;
    state_ = State::Running;
    supported_ = true;
    floating_ = false;
    // While an early tap is pending its hold is kept, so the jump made on landing can still be a
    // long one.
    if (earlyTapLeft_ == 0) {
        holdLeft_ = 0;
    }
}

// Each prize is judged once, as the grasp passes its x. One that is out of reach then is gone for
// good.
void ImaginedHero::takePrizes() {
    const std::vector<Sight::Prize>& prizes = sight_->prizes;
    for (; nextPrize_ < prizes.size() && prizes[nextPrize_].at.x <= foot.x + GRASP.x;
         ++nextPrize_) {
        if (std::abs(prizes[nextPrize_].at.y - foot.y - GRASP.y) < GRASP_REACH) {
            score += prizes[nextPrize_].worth;
        }
    }
}

void ImaginedHero::updateJump() {
    // Carries out a kept tap once the hero is running again; jump clears the counter, so it fires
    // once.
    if (earlyTapLeft_ > 0 && --earlyTapLeft_ > 0 && state_ == State::Running) {
        jump();
    }
    // Someone who runs off an edge starts falling only when fast and more than 100 above ground,
    // so small dips do not count.
    const bool mayStartFalling = state_ == State::Running || state_ == State::DoubleJumping;
    if (mayStartFalling && !supported_ && vy_ > 2 * tuning_->heroLongJumpMaxVy &&
        height() > FALLS_FROM_HEIGHT) {
        state_ = State::Falling;
    }
    // Holding slows the descent only, as floating_ needs a speed that is not upward.
    if (holdLeft_ > 0) {
        floating_ = vy_ >= 0;
        if (--holdLeft_ == 0) {
            release();
        }
    } else if (state_ == State::Jumping && vy_ > -6 && vy_ < 0) {
        // A short tap loses the top of its arc.
        vy_ = 2;
    }
}

void ImaginedHero::updateFlight() {
    const RunTuning& tuning = *tuning_;
    const double above = height();
    // Full pay at a height of 1100, half at 1850 or 350, and a loss above 2600.
    score += motives_->cruising * (1 - std::abs(above - CRUISING_HEIGHT) / CRUISING_LEEWAY);
    // A beat lasts until its upward speed has worn off. High enough, it turns into a glide,
    // otherwise into a fall, and a glide that sinks below heroLandAt falls too.
    const bool beatIsOver = !isGliding() && vy_ >= tuning.heroGlideAtVyMoreThan;
    if (beatIsOver && above > tuning.heroGlideHeightRequired) {
        state_ = State::Gliding;
        vx_ = tuning.heroGlidingVx;
        vy_ = 0;
        gravityRatio_ = tuning.heroGlidingGravityRatio;
    } else if (beatIsOver || (isGliding() && above < tuning.heroLandAt)) {
        state_ = State::Falling;
        gravityRatio_ = 1;
    }
}

} // namespace qv
