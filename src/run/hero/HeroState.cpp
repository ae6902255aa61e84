// The hero's set-up, motion, taps and energy. Dazes, holds and game over are in HeroMishaps.cpp.
#include "run/hero/HeroState.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/content/HeroEntry.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/ports/EnginePort.h"
#include "run/ports/HudPort.h"
#include "run/powerups/PowerUp.h"
#include "run/powerups/PowerUpCollection.h"
#include "run/pursuers/NpcCollection.h"
#include "world/ground/Blocks.h"
#include "world/missions/Missions.h"

#include <algorithm>
#include <cmath>

namespace qv {

HeroState::HeroState(Context& context, GameStateContext& gameStateContext, EngineContext& ec)
    : CharacterState(context, gameStateContext, ec), tuning(gsc.gameState->world),
      heroCnt(c.cnt->cntHero->priv.at(tuning.heroStartId)), movementNotifier(c, gsc, ec),
      jump_(*this), escapeRun_(*this, ec), gameOver_(*this, ec) {
    fsm = std::make_unique<HeroFSM>(c, gsc, *this);
    fsm->on(FSM::EVENT_VERTICAL_HIT, this, &HeroState::onLanded);
    loadShape(heroCnt);
}

// One hero object serves run after run, so whatever a run may have changed goes back here. It
// stays invisible until start().
void HeroState::init() {
    placeAtStart();
    clearLastRun();
    energy = tuning.heroStartEnergy;
    isVisible = false;
    movementNotifier.init();
}

void HeroState::placeAtStart() {
    const double scaleCorrection = c.defaults().globalCharacterScale - 1;
    x = lastX = startx = tuning.x + scaleCorrection * sizeX;
    y = lastY = starty = tuning.y + scaleCorrection * sizeY;
    vx = startvx = tuning.heroStartVx;
    vy = startvy = tuning.heroStartVy;
    heightAboveGround = 0;
    updateCollisionPoints();
}

void HeroState::clearLastRun() {
    machine().reset();
    jump_.reset();
    escapeRun_.reset();
    gameOver_.reset();
    powerUpParams.reset();

    // The qualified call runs the base version and bypasses the hero's own override; the power-up
    // modifiers have already been reset above.
    CharacterState::daze(0, 0, nullptr);
    noMoveProgressCount_ = 0;
    fallProgressCount_ = 0;
    rotationModifier = 0;
    enableGravity = true;
    gravityRatio = 1;
    disableActions = false;
    startGlidingImmidiately = false;
    hasRessurectShield = false;
    ressurectShieldStartTime_.reset();
    lastCaughtTime_.reset();
}

void HeroState::start() {
    NpcPrimaryState& woman = *gsc.npcs->primaryNpc;
    isVisible = true;
    x = woman.x;
    y = woman.y;
    woman.fsm->failure();
    ec_.hudPort->heroEscapeRun(false);
    ec_.hudMediator->stateToWnd.clockPowerupAvailable(false);
}

void HeroState::physicsUpdate(double step, double gravity, double maxVy) {
    lastX = x;
    lastY = y;
    // World y grows downwards, so capping vy limits the sinking and leaves a rise alone. The caps
    // come before the pull, so vy can still exceed them by one step of gravity.
    if (fsm->is(FSM::GLIDING)) {
        vy = std::min(vy, tuning.heroGlidingMaxVy);
    }
    if (longJump) {
        vy = std::min(vy, tuning.heroLongJumpMaxVy);
    }

    // With gravity off the whole vertical move is skipped, not just the pull, so y stays put
    // whatever vy holds.
    if (enableGravity) {
        // A pull that would reach maxVy is dropped, not clipped: with maxVy 10 and a pull of 1, a
        // vy of 9.5 stays 9.5.
        if (const double pulled = vy + gravity * gravityRatio; pulled < maxVy) {
            vy = pulled;
        }
        const double haste = fsm->is(FSM::FALLING) ? FALL_SPEED_FACTOR : 1;
        y += vy * step * powerUpParams.clockPowerup_increaseHeroAbilityBy * gravityRatio * haste;
    }
    x += vx * step;

    updateCollisionPoints();
    gsc.gameState->stats.currDistance(x);
    movementNotifier.notify();
}

void HeroState::update() {
    CharacterState::update();
    // The glide and falling checks below compare heightAboveGround, so it is measured before them.
    measureGround();
    fsm->update();
    updateEnergy();
    checkIdle();
    checkGlide();
    checkFalling();
    updateDazedState();
    checkHold();
    checkShield();
    escapeRun_.update();
    jump_.update();
}

// Over a gap the ground level is NaN and so is the height, which makes each threshold comparison
// with it false.
void HeroState::measureGround() {
    const Point foot = downPoints.front();
    shadowYAtCurrentX = gsc.blocks->getGroundLevelForX(foot.x, true, y);
    // The alpha belongs to the x of the latest ground query, so no other query may come in
    // between.
    shadowAlphaAtCurrentX = gsc.blocks->shadowAlphaAtLastCalledX;
    heightAboveGround = shadowYAtCurrentX - foot.y;
}

// Battery energy comes in whatever the state, while the running cost applies to RUNNING alone: a
// gain of 0.04 against a cost of 0.1 loses 0.06 per step. When the energy cannot pay a full step,
// nothing is taken and a snack is tried.
void HeroState::updateEnergy() {
    addEnergy(powerUpParams.batteryMultiplier);
    if (!fsm->is(FSM::RUNNING)) {
        return;
    }
    if (energy >= tuning.heroRunEnergyStep) {
        delEnergy(tuning.heroRunEnergyStep);
    } else {
        useSnack();
    }
}

// delEnergy() comes through here with a negative amount, so a cost above the present energy
// empties it instead of going below zero: 3 minus 5 gives 0.
void HeroState::addEnergy(double amount) {
    energy = std::clamp(energy + amount, 0.0, tuning.heroMaxEnergy);
}

void HeroState::useSnack() {
    // A snack takes some steps to work, and one hunger must not use up a second meanwhile.
    if (!gsc.powerUp->isActive(PowerUp::SNACK_ID)) {
        gsc.powerUp->usePowerUp(PowerUp::SNACK_ID);
    }
}

// The wish to glide waits until vy has grown to heroGlideAtVyMoreThan, so a rise is finished
// first. The flag survives that early return and is cleared once glide or fall has been chosen.
void HeroState::checkGlide() {
    const bool wantsToGlide = startGlidingImmidiately || fsm->is(FSM::FLYING_UP, FSM::BULLET);
    if (!wantsToGlide || vy < tuning.heroGlideAtVyMoreThan) {
        return;
    }
    if (heightAboveGround > tuning.heroGlideHeightRequired) {
        fsm->glide();
        ec_.enginePort->screenShotWithChance(GLIDE_SCREENSHOT_CHANCE);
    } else {
        fsm->fall();
    }
    startGlidingImmidiately = false;
}

void HeroState::checkFalling() {
    if (!fsm->is(FSM::GLIDING)) {
        CharacterState::checkFalling();
    } else if (heightAboveGround < tuning.heroLandAt) {
        fsm->fall();
    }
}

// jump() tests the flag too, but press() must not record a touch that is going to be ignored.
void HeroState::jumpByGesture() {
    if (!disableActions) {
        jump_.press();
        jump();
    }
}

void HeroState::continueJump() {
    if (!disableActions) {
        jump_.continueJump();
    }
}

void HeroState::jump() {
    if (disableActions) {
        return;
    }
    if (fsm->is(FSM::DOUBLE_JUMPING, FSM::FLYING_UP)) {
        takeOff();
    } else if (isInGroundState()) {
        jumpFromGround();
    } else if (fsm->is(FSM::JUMPING)) {
        tapInJump();
    } else if (fsm->is(FSM::FALLING)) {
        jump_.bufferTap();
    } else if (fsm->currentState_isDizzy()) {
        // The daze is examined at once instead of at the next update(). By taps alone, a strength
        // of 25 at 10 points per touch goes to 15, 5 and -5.
        dizzyStrength -= heroCnt.setFreePointsPerTouch;
        updateDazedState();
    }
}

bool HeroState::isInGroundState() const {
    return fsm->is(FSM::RUNNING, FSM::WALKING, FSM::IDLE, FSM::SUPER_RUNNING, FSM::CATCHING,
                   FSM::ESCAPE_RUN);
}

// A tap buffered earlier is dropped, or it could set off another jump after this one. The pursuers
// are given the x of the take-off.
void HeroState::jumpFromGround() {
    fsm->jump();
    jump_.dropBufferedTap();
    gsc.missions->dispatch(MissionTypes::HERO_JUMP, *this);
    gsc.npcs->appendFollowAction(NpcAction::Jump, x);
}

/// The double jump is paid for even when it is then refused for coming too late or too low.
void HeroState::tapInJump() {
    // The fraction of the cost is dropped: a step of 7.9 costs 7, so an energy of 7.5 is enough.
    const double cost = std::trunc(tuning.heroDoubleJumpEnergyStep);
    const bool paid = energy >= cost;
    if (paid) {
        delEnergy(cost);
    }
    if (paid && vy <= tuning.heroDoubleJumpUnabledForVY &&
        heightAboveGround > tuning.heroDoubleJumpMinHeight) {
        fsm->doubleJump();
        gsc.missions->dispatch(MissionTypes::HERO_DOUBLE_JUMP, *this);
        gsc.npcs->removePreviousAction();
    } else {
        jump_.bufferTap();
    }
}

bool HeroState::ableToStartFlying() const {
    return !fsm->isFlying() && !fsm->is(FSM::CATCHING) &&
           energy >= tuning.heroFlyingAvailableAtEnergy + tuning.heroDoubleJumpEnergyStep &&
           heightAboveGround >= tuning.heroGlideIndicatorAtHeight;
}

void HeroState::takeOff() {
    // A hero already in flight fails ableToStartFlying(), so FLYING_UP has to be let through
    // separately.
    if (!ableToStartFlying() && !fsm->is(FSM::FLYING_UP)) {
        return;
    }
    if (energy > 0) {
        machine().flyUp();
        delEnergy(tuning.heroFlyMoveEnergyCost);
    } else {
        dispatch(EVENT_BLINK);
    }
}

void HeroState::flyUp() {
    if (disableActions) {
        return;
    }
    if (energy > 0) {
        gravityRatio = tuning.heroFlyUpGravity;
        machine().flyUp();
        // The division is in floating point, so the surcharge grows smoothly: level 40 adds 0.5
        // and level 160 adds 2.
        delEnergy(tuning.heroFlyMoveEnergyCost +
                  c.mainModel->player.levelId / LEVELS_PER_FLY_SURCHARGE);
    } else {
        fsm->fall();
        machine().hitByAirObstacle();
        dispatch(EVENT_BLINK);
    }
}

void HeroState::startSuperRun() {
    if (!escapeRunOn()) {
        machine().startSuperRun();
    }
    ec_.enginePort->screenShotWithChance(SUPER_RUN_SCREENSHOT_CHANCE);
}

void HeroState::stopSuperRun() {
    if (!escapeRunOn()) {
        machine().stopSuperRun();
    }
    // The end of a speed-up must not set a standing or stopped hero running.
    if (vx > 0 && !fsm->isStopped()) {
        vx = tuning.heroRunVx;
    }
}

// With y 300, skeletonOffsetY 60, scale 1.2 and a ground offset of 20 this gives 300 + 50 - 20 =
// 330. PowerUpBanana::isUnderFoot() adds the ground offset back.
double HeroState::getYOnStage() const {
    const DefaultValues& defaults = c.defaults();
    return y + skeletonOffsetY / defaults.globalCharacterScale - defaults.powerUpOnGroundOffset;
}

} // namespace qv
