/*
 * Runs the chase of the primary pursuer: she waits, runs once her time is up, and from then on
 * checks in every update for a banana to ask for and a hero to catch. `wait` sets the pose, but
 * the time counts only from `gameStart`. Her distance to the hero is reported to the player model
 * when she begins to wait and after each physics step.
 */
#include "run/pursuers/NpcPrimaryState.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/content/RunTuning.h"
#include "platform/Runtime.h"
#include "progress/MainModel.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"

#include <cmath>

namespace qv {

NpcPrimaryState::NpcPrimaryState(Context& context, GameStateContext& gameStateContext,
                                 EngineContext& ec, std::string npcId)
    : NpcState(context, gameStateContext, ec, std::move(npcId), 0) {}

void NpcPrimaryState::doInit() {
    // Shifts her start by the growth in size: at a scale of 1.2, a width of 50 and a tuned x of 10
    // give 20.
    const double growth = c.defaults().globalCharacterScale - 1;
    x = lastX = startx = tuning.x + growth * sizeX;
    y = lastY = starty = tuning.y + growth * sizeY;
    updateCollisionPoints();
    startvx = tuning.startVx;
    startvy = tuning.startVy;
    waitTimeDuration = tuning.waitTime;
    deactivatePeriodStart_.reset();
    wait();
    c.runtime.on(Runtime::DEACTIVATE, this, &NpcPrimaryState::onDeactivate);
    c.runtime.on(Runtime::ACTIVATE, this, &NpcPrimaryState::onActivate);
}

void NpcPrimaryState::wait() {
    vx = startvx;
    vy = startvy;
    isAwaiting = true;
    isVisible = true;
    fsm->currentState = FSM::CATCHING;
    reportDistance();
}

void NpcPrimaryState::gameStart() {
    waitTimeStart_ = c.now;
}

void NpcPrimaryState::physicsUpdate(double step, double gravity, double maxVy) {
    NpcState::physicsUpdate(step, gravity, maxVy);
    reportDistance();
}

void NpcPrimaryState::doUpdate() {
    isVisible = right() >= visibleArea().left();
    // Comes before the checks below, so the step that ends her wait can already bring a catch.
    checkWait();
    if (!isAwaiting) {
        checkBanana();
        checkCatch();
    }
    processAIActionWhenIdle();
    checkLongIdle();
}

void NpcPrimaryState::checkWait() {
    if (isAwaiting && waitTimeStart_ && c.now - *waitTimeStart_ > waitTimeDuration) {
        isAwaiting = false;
        waitTimeStart_.reset();
        run();
    }
}

void NpcPrimaryState::checkBanana() {
    if (!hero().fsm->is(FSM::WALKING, FSM::RUNNING, FSM::SUPER_RUNNING, FSM::ESCAPE_RUN)) {
        return;
    }
    const DefaultValues& rules = c.defaults();
    const double distance = distanceToHero();
    // With a minimum of 50 and a throwing distance of 400, the window is above 100 and up to 400.
    // Leaving it on either side arms the next request.
    if (distance <= 2 * rules.npcMinDistanceXToGameOver || distance > rules.distanceToUseBanana) {
        usedPowerUp_ = false;
    } else if (!usedPowerUp_ && hero().y - y < rules.verticalDistToSkipBananaThrow) {
        gsc.powerUp->usePowerUp(PowerUp::BANANA_ID);
        // Set even if the run holds no banana, so there is one request for each stay in the
        // window.
        usedPowerUp_ = true;
    }
}

void NpcPrimaryState::checkCatch() {
    // A hero held in a trap or fire is caught too: the game-over countdown, started once, ends the
    // run once, and where the trap or fire does not end it, her catch does.
    if (hero().fsm->is(FSM::CATCHING_BY_PRIM_NPC, FSM::TORNADO)) {
        return;
    }
    const DefaultValues& rules = c.defaults();
    // She catches only while running or standing, not in a jump or slide, and must be near enough
    // on both axes.
    if (fsm->is(FSM::RUNNING, FSM::IDLE) && distanceToHero() <= rules.npcMinDistanceXToGameOver &&
        std::abs(hero().y - y) <= rules.npcMinDistanceYToGameOver) {
        hero().possibleGameOverByNpc();
    }
}

void NpcPrimaryState::checkLongIdle() {
    // Having stood still until she fell behind the left edge of the view, she takes up the chase
    // again, unless the hero is stopped.
    if (fsm->is(FSM::IDLE) && !hero().fsm->isStopped() && x < visibleArea().left()) {
        run();
    }
}

void NpcPrimaryState::reportDistance() {
    c.mainModel->player.setNpcToHeroDistance(distanceToHero());
}

// Time in the background does not count against her wait.
void NpcPrimaryState::onDeactivate() {
    if (isCountingWait()) {
        deactivatePeriodStart_ = c.clock.millis();
    }
}

void NpcPrimaryState::onActivate() {
    // Moves the start later by the time away: 1000 becomes 4000 after 3000 in the background. Only
    // a difference of system times is added, so the two clocks need not share a zero.
    if (isCountingWait() && deactivatePeriodStart_) {
        *waitTimeStart_ += c.clock.millis() - *deactivatePeriodStart_;
    }
    // Cleared in either case, so that an old time is not used at a later return.
    deactivatePeriodStart_.reset();
}

} // namespace qv
