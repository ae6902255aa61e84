/*
 * Runs one pursuer from its placement to the end of its single try at the hero. `reverse` decides
 * whether it waits ahead or chases from behind, and after that each update may retire it, fool it
 * with a mask, set its chase speed and test for a catch, in that order. `didAttackHero` ties these
 * steps together: whichever step spends the try sets it, and the chase and the catch then do
 * nothing until `init` clears it through `doInit`. The outcome of a reach depends on the height
 * gap and, for a grab, on a random draw.
 */
#include "run/pursuers/NpcSecondaryState.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/EnginePort.h"
#include "run/powerups/PowerUpCollection.h"
#include "run/pursuers/NpcInteractions.h"
#include "world/NumberGenerator.h"
#include "world/ground/Blocks.h"
#include "world/missions/Missions.h"

#include <utility>

namespace qv {

NpcSecondaryState::NpcSecondaryState(Context& context, GameStateContext& gameStateContext,
                                     EngineContext& ec, std::string npcId, int id)
    : NpcState(context, gameStateContext, ec, std::move(npcId), id), world_(gsc.gameState->world) {}

void NpcSecondaryState::doInit() {
    isVisible = true;
    didAttackHero = false;
    chaseDistance_ = 0;
    notifiedGui_ = false;
}

// Needs `init` first, as it uses the state machine. A draw above the ratio makes it wait ahead:
// with a ratio of 0.7, 0.8 reverses it and 0.7 does not. A reversed pursuer takes the interaction
// blocks from the last one down, so its index starts at the far end.
void NpcSecondaryState::reverse(bool fromBush) {
    isReversed = fromBush || gsc.generator->random() > world_.npcAppearFromLeftRatio;
    lastActionIdx_ = isReversed ? gsc.npcInteractions->getElementsCount() - 1 : 0;
    vx = vy = 0;
    if (fromBush) {
        fsm->currentState = FSM::NPC_IN_BUSH;
        return;
    }
    // Both coordinates at 0 mean that nobody has placed it, which is how `clean` leaves a pooled
    // pursuer. A position set beforehand is kept. The direction must be known by now, since it
    // picks the end of the ground.
    if (x == 0 && y == 0) {
        standOnGroundEnd();
    }
    if (!isReversed) {
        fsm->run();
    }
}

void NpcSecondaryState::standOnGroundEnd() {
    const Blocks::Chain& ground = gsc.blocks->blocks;
    const Element& block = isReversed ? *ground.back() : *ground.front();
    // The last position moves along, so that the placement does not count as a step travelled.
    x = lastX = block.x;
    y = lastY = block.y - sizeY;
    updateCollisionPoints();
}

// The order matters: the mask comes before the chase and the catch, so a pursuer fooled in this
// update can no longer grab the hero in it.
void NpcSecondaryState::doUpdate() {
    if (hasLeftTheScene()) {
        isVisible = false;
    }
    if (!isVisible) {
        return;
    }
    notifyGui();
    checkFalling();
    checkMaskUse();
    checkPuzzled();
    chase();
    checkCatch();
}

void NpcSecondaryState::checkIdle() {
    if (!isReversed && hero().fsm->isStopped()) {
        fsm->idle();
    } else {
        NpcState::checkIdle();
    }
}

bool NpcSecondaryState::isMeantToMove() const {
    // y grows downwards, so this holds once its top edge is below the hero's feet. With the hero
    // at y 100 and 80 high, it stops moving from just past 180.
    const bool belowHero = y > hero().y + hero().sizeY;
    return NpcState::isMeantToMove() && !belowHero && !didAttackHero;
}

bool NpcSecondaryState::canStartFalling() const {
    return fsm->is(FSM::CATCHING, FSM::FAILURE);
}

// It must be a full width of its own beyond the left edge: 60 wide with the view starting at 1000,
// its right edge has to be under 940. A chaser out of sight stays in play until its try is spent,
// because it may still catch up.
bool NpcSecondaryState::hasLeftTheScene() const {
    const Rect& area = visibleArea();
    const bool outOfSight = right() < area.left() - sizeX;
    if (isReversed) {
        return outOfSight;
    }
    const Element& first = *gsc.blocks->blocks.front();
    return x < first.x - 2 * first.sizeX || (didAttackHero && outOfSight) ||
           x > hero().x + area.width + sizeX;
}

// Decided once, at the first look after he enters play: a boy who comes in just left of the view is
// about to run into it, and one who comes in further back may never catch up.
void NpcSecondaryState::notifyGui() {
    if (std::exchange(notifiedGui_, true)) {
        return;
    }
    const double edge = visibleArea().left();
    // With the view starting at 1000 and a width of 60, the indicator shows for a right edge from
    // 940 up to, but not including, 1000.
    if (!isReversed && right() < edge && right() + sizeX >= edge) {
        ec_.hudMediator->stateToWnd.showLeftNpcIndicator();
    }
}

void NpcSecondaryState::checkMaskUse() {
    const Rect& area = visibleArea();
    // Each kind is tested with the edge that enters the view first.
    const bool inView = isReversed ? x < area.right() : right() > area.left();
    const bool level = std::abs(hero().y - y) <= c.layouts->stageHeight() / 2.0;
    if (inView && level && !hero().powerUpParams.npcMask) {
        gsc.powerUp->usePowerUp(PowerUp::MASK_ID);
    }
}

void NpcSecondaryState::checkPuzzled() {
    if (fsm->is(FSM::PUZZLED) || !hero().powerUpParams.npcMask) {
        return;
    }
    // The distance to the hero is negative for a pursuer ahead of it, hence the sign change: hero
    // at 500, pursuer at 800, gap 300. The check of states belongs to the chaser's branch alone.
    const bool seesMask =
        isReversed ? -distanceToHero() <= world_.rightSideNpcRayToBecomePuzzled
                   : distanceToHero() - sizeX / 2.0 <= world_.leftSideNpcRayToBecomePuzzled &&
                         fsm->is(FSM::RUNNING, FSM::IDLE, FSM::PREPARING_TO_ATTACK);
    if (seesMask) {
        fsm->puzzled();
        ec_.enginePort->screenShotWithChance(SCREENSHOT_CHANCE);
        didAttackHero = true;
    }
}

void NpcSecondaryState::chase() {
    if (isReversed || didAttackHero) {
        return;
    }
    if (fsm->is(FSM::IDLE)) {
        didAttackHero = true;
        return;
    }
    // The cap lets a hero that is faster than its normal run pull away. `sprint` uses the uncapped
    // speed instead.
    const double pace = std::min(hero().vx, world_.heroRunVx);
    if (fsm->is(FSM::JUMPING)) {
        vx = JUMP_SPEED * pace;
        return;
    }

    // For a hero 80 wide, the closing band runs from 100 up to 200 behind. It is tested before the
    // get-ready distance, so inside the band that distance has no effect.
    const double widthsBehind = distanceToHero() / hero().sizeX;
    if (widthsBehind >= CLOSING_UNTIL && widthsBehind < CLOSING_FROM) {
        hasConstVx = true;
        vx = CLOSING_SPEED * pace;
    } else if (widthsBehind < world_.npcChaseGetReadyAtDistP) {
        sprint();
    } else {
        vx = CHASE_SPEED * pace;
    }
    // The limit also holds if it has dropped out of the sprint again. `disappear` spends the try,
    // so this is reached once.
    if (chaseDistance_ != 0 && x > chaseDistance_) {
        disappear();
    }
}

void NpcSecondaryState::sprint() {
    // Runs on every update of the sprint; the check keeps the sound from starting anew each time.
    if (!fsm->is(FSM::PREPARING_TO_ATTACK)) {
        c.s->p(SoundsEnum::BoyGetsReadyToCatch, GET_READY_VOLUME);
        fsm->prepareToAttack();
    }
    hasConstVx = true;
    vx = SPRINT_SPEED * hero().vx;
    // Only the first sprint sets the limit, so a later one does not extend it. Starting at 1000.6
    // with a length of 400, it ends past 1400.
    if (chaseDistance_ == 0) {
        ec_.enginePort->screenShotWithChance(SCREENSHOT_CHANCE);
        chaseDistance_ = truncate(x + world_.npcChaseLength);
    }
}

void NpcSecondaryState::disappear() {
    // Half speed lets the hero draw away: a sprint at 500 drops to 250.
    vx /= 2;
    fsm->currentState = FSM::DISAPPEARING;
    didAttackHero = true;
}

void NpcSecondaryState::checkCatch() {
    const HeroState& prey = hero();
    if (didAttackHero || prey.fsm->isStopped()) {
        return;
    }
    // The hero has run past the waiting pursuer, which spends the try without a reach.
    if (isReversed && prey.x >= right()) {
        didAttackHero = true;
        return;
    }
    if (!fsm->is(FSM::RUNNING, FSM::IDLE, FSM::PREPARING_TO_ATTACK, FSM::NPC_IN_BUSH)) {
        return;
    }

    const double heroAhead = prey.getSimpleCollisionPointX() - getSimpleCollisionPointX();
    const double heightGap = std::abs(prey.getSimpleCollisionPointY() - getSimpleCollisionPointY());
    // At 60 wide, a waiting pursuer reaches from 60 in front of it down to 0, and only within its
    // own height. A chaser reaches 30 either way at any height, and the reach itself then judges
    // the gap.
    const bool inReach = isReversed ? heroAhead <= 0 && -heroAhead <= sizeX && heightGap <= sizeY
                                    : std::abs(heroAhead) <= sizeX / 2.0;
    if (!inReach) {
        return;
    }
    didAttackHero = true;
    if (prey.fsm->is(FSM::RUNNING, FSM::SLIDING, FSM::ESCAPE_RUN, FSM::SUPER_RUNNING, FSM::IDLE,
                     FSM::WALKING)) {
        reachForHeroOnGround(heightGap);
    } else {
        reachForHeroInAir(heightGap);
    }
}

// For a chaser 90 high and a hero 120 high, a gap of 90 is a grab, 100 a failed reach and 120
// makes it give up.
void NpcSecondaryState::reachForHeroOnGround(double heightGap) {
    if (heightGap <= sizeY) {
        grabHero();
    } else if (heightGap < hero().sizeY) {
        fsm->failure();
    } else if (!isReversed) {
        disappear();
    }
}

void NpcSecondaryState::reachForHeroInAir(double heightGap) {
    if (heightGap <= sizeY / 2.0) {
        // A chaser always fails here, however high the hero is.
        grabHero();
    } else if (heightGap < std::max(sizeY, hero().sizeY) || !isReversed) {
        leaveBush();
        fsm->failure();
    }
}

void NpcSecondaryState::grabHero() {
    fsm->caught();
    leaveBush();
    // Drawn before the shield is looked at, so every grab takes a draw. With a ratio of 0.3, 0.29
    // holds the hero and 0.3 misses; a shield makes any draw a miss.
    const double draw = gsc.generator->random();
    if (hero().hasRessurectShield || draw >= world_.npcSuccessRatio) {
        fsm->failure();
        gsc.missions->dispatch(MissionTypes::OMIT_SECONDARY_NPC, baseId);
        return;
    }
    // A grenade does not prevent the hold; it cuts it short.
    if (gsc.powerUp->hasPowerUp(PowerUp::GRANADE_ID)) {
        gsc.powerUp->usePowerUp(PowerUp::GRANADE_ID);
        fsm->failure();
    }
    hero().caught();
    gsc.missions->dispatch(MissionTypes::GET_CAUGHT_SECONDARY_NPC, baseId);
}

void NpcSecondaryState::leaveBush() {
    animX = animY = 0;
}

} // namespace qv
