// The part of HeroState that deals with dazes, holds, shields, capture and the second chance.
#include "run/hero/HeroState.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/content/RunTuning.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/ports/EnginePort.h"
#include "run/pursuers/NpcCollection.h"
#include "world/missions/Missions.h"
#include "world/tutorial/Tutorial.h"

namespace qv {

void HeroState::daze(double steps, double strength, Element* element) {
    CharacterState::daze(steps, strength, element);
    // A daze costs the hero the effects of his power-ups, speed-up included.
    powerUpParams.reset();
}

void HeroState::updateDazedState() {
    // A daze ends when taps have used up its strength or when its time has run out, whichever is
    // first.
    const bool freedByTaps = dizzyStrength <= 0;
    if (!fsm->currentState_isDizzy() || (!freedByTaps && dizzyReleaseAfter > 0)) {
        return;
    }
    if (fsm->isStopped()) {
        // Quick taps end a fire's daze before it has braked the hero, who must not slide on.
        vx = 0;
    } else if (fsm->is(FSM::BANGED_BY_BRANCH)) {
        fsm->idle();
    } else if (fsm->is(FSM::HIT_BY_RAKE, FSM::IN_MUD)) {
        // Entering ESCAPE_RUN first lets the jump below remember it, so that the landing resumes
        // the sprint.
        if (escapeRun_.hasJustStarted()) {
            fsm->escapeRun();
        }
        if (freedByTaps) {
            // With no speed of his own the hero takes heroJumpVx from jump().
            vx = 0;
            fsm->jump();
        } else {
            fsm->run();
        }
    }
    endDazeState();
}

void HeroState::caught() {
    // A hold replaces a daze, whose end would otherwise never be announced.
    if (fsm->currentState_isDizzy() && !fsm->isStopped()) {
        endDazeState();
    }
    fsm->caught();
}

void HeroState::checkHold() {
    if (fsm->is(FSM::CATCHING)) {
        // The first call in a hold only notes the time. With a period of 2000 and a hold noted at
        // 10000, the hero is released by the first call at 12000 or later.
        if (!lastCaughtTime_) {
            lastCaughtTime_ = c.now;
            disableActions = true;
        } else if (c.now - *lastCaughtTime_ >= tuning.heroCaughtPeriod) {
            released();
        }
        return;
    }

    lastCaughtTime_.reset();
    // Outside a hold each call gives control back, apart from these cases. Leaving out FALLING
    // lets a lock set in the air last through the fall.
    if (!fsm->isThrowingBanana() && !fsm->is(FSM::CATCHING_BY_PRIM_NPC, FSM::FALLING) &&
        !gsc.tutorial->isLaunched()) {
        disableActions = false;
    }
}

void HeroState::released() {
    // A hidden hero stays held, and checkHold() tries again on its next call.
    if (isVisible) {
        disableActions = false;
        lastCaughtTime_.reset();
        fsm->run();
    }
}

// The start may lie in the past, to shorten the shield, or in the future, to prolong it. Disowning
// it keeps the end of an escape run's shield from removing this one.
void HeroState::startTimedShield(double from) {
    hasRessurectShield = true;
    ressurectShieldStartTime_ = from;
    escapeRun_.disownShield();
}

void HeroState::checkShield() {
    // With a start 30000 ahead the difference is negative, and the shield holds. The HUD is told
    // only when a timed shield runs out.
    if (ressurectShieldStartTime_ &&
        c.now - *ressurectShieldStartTime_ >= tuning.ressurectShieldTime) {
        hasRessurectShield = false;
        ressurectShieldStartTime_.reset();
        ec_.hudMediator->stateToWnd.heroRessurectShieldStop();
    }
}

void HeroState::caughtByPrimaryNPC() {
    if (fsm->currentState_isDizzy()) {
        // Written directly, so that the daze ends even if the hero is in a stopped state, where
        // enter() would refuse.
        fsm->currentState = FSM::IDLE;
        dispatch(DAZE_STATE_END, dazedBy);
    }
}

void HeroState::possibleGameOverByNpc() {
    ec_.enginePort->screenShot();
    c.s->p(SoundsEnum::HeroCaughtByPrimary);
    // Must run before the state is overwritten below, because it checks whether the hero is still
    // dizzy.
    caughtByPrimaryNPC();
    vx = 0;
    // Set without enter(), which would refuse it for a hero who is already stopped.
    fsm->currentState = FSM::CATCHING_BY_PRIM_NPC;
    gsc.missions->dispatch(MissionTypes::GET_CAUGHT_PRIMARY_NPC);
    // Also keeps released() from setting the hero free while the countdown runs.
    isVisible = false;
    hasRessurectShield = false;
    endDazeState();
    gsc.npcs->primaryNpc->fsm->caught();

    movementNotifier.showHopWhenCaught();
    ec_.hudMediator->stateToWnd.blockPlayingHud();
    ec_.enginePort->disabelPhysics();
    disableActions = true;
    gameOver_.start();
}

void HeroState::possibleGameOverByObstacle() {
    ec_.enginePort->screenShot();
    ec_.enginePort->disabelPhysics();
    disableActions = true;

    NpcPrimaryState& woman = *gsc.npcs->primaryNpc;
    // Holds the pursuer in place while the second chance is open. releaseHero() restores both
    // values.
    woman.vx = 0;
    woman.waitTimeDuration = ENDLESS_WAIT;

    // The notice of the distance to the record follows after the obstacle delay, not at once as in
    // a capture.
    gameOver_.startAfterObstacle();
    ec_.hudMediator->stateToWnd.blockPlayingHud();
}

void HeroState::releaseHero() {
    // A golden egg revives a run whose clock has stopped, and the woman waits by that clock.
    gsc.gameState->stats.pause(false);
    NpcPrimaryState& woman = *gsc.npcs->primaryNpc;
    // Sends the pursuer back to waiting before the hero returns to play.
    woman.wait();
    woman.fsm->failure();
    woman.gameStart();

    isVisible = true;
    ressurect();
    ec_.hudMediator->stateToWnd.unblockPlayingHud();
    ec_.enginePort->enablePhysics();
    // Stops the pending countdown and allows a later game over to be announced again.
    gameOver_.reset();
    endDazeState();

    // Undoes the standstill and the endless wait of possibleGameOverByObstacle().
    woman.vx = woman.startvx;
    woman.waitTimeDuration = tuning.npc.at(woman.baseId).waitTime;
}

void HeroState::ressurect() {
    // Starts now, so the full shield time lies ahead.
    startTimedShield(c.now);
    disableActions = false;
    lastCaughtTime_.reset();
    enableGravity = true;
    rotationModifier = 0;
    // Needs revive(), as an ordinary transition is refused while the hero is stopped.
    machine().revive();
    ec_.hudMediator->stateToWnd.heroRessurectShieldStart();
}

} // namespace qv
