/*
 * Moves a pursuer and decides when it jumps. `update` fixes the frame's order and leaves the gaps
 * to the derived class through `doUpdate`, while `physicsUpdate` turns the speeds set there into a
 * position. Jumps come from two sources: a queue of marks the hero left behind, and the
 * interaction blocks, walked with `lastActionIdx_` when the hero's way of moving leaves no usable
 * marks. `init` must come before the other calls that touch the state machine, since it creates
 * it.
 */
#include "run/pursuers/NpcState.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/DefaultValues.h"
#include "app/content/NpcEntry.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "platform/core/Numbers.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/pursuers/NpcFSM.h"
#include "run/pursuers/NpcInteractions.h"

#include <algorithm>

namespace qv {

// `tuning` is looked up through `baseId`, because `npcId` has been moved from by then. This relies
// on `baseId` being declared before `tuning`.
NpcState::NpcState(Context& context, GameStateContext& gameStateContext, EngineContext& ec,
                   std::string npcId, int id)
    : CharacterState(context, gameStateContext, ec), baseId(std::move(npcId)), gameId(id),
      tuning(gsc.gameState->world.npc.at(baseId)) {
    heroActionsToFollow_.reserve(FOLLOW_ACTIONS_POOL_START);
}

// `doInit` runs after the state machine exists, so it may use it. The position is left as it is;
// `clean` is what resets it.
void NpcState::init() {
    loadShape(c.cnt->cntNpc->priv.at(baseId));
    fsm = std::make_unique<NpcFSM>(c, gsc, *this);
    hasConstVx = false;
    noMoveProgressCount_ = 0;
    fallProgressCount_ = 0;
    doInit();
    heroActionsToFollow_.clear();
}

void NpcState::physicsUpdate(double step, double gravity, double maxVy) {
    lastX = x;
    lastY = y;
    // The clamp keeps it from overtaking: from 490, a step of 30 towards a hero at 500 ends at
    // 500. It would also pull back a pursuer waiting ahead, which is spared because its `vx` is 0.
    if (vx != 0) {
        x = std::min(x + vx * step, hero().x);
    }
    if (enableGravity) {
        // Gravity is added per call, not scaled by `step`, and only if the sum stays under the
        // limit. With gravity 50 and a limit of 520, `vy` stops at 500.
        if (vy + gravity < maxVy) {
            vy += gravity;
        }
        y += vy * step;
    }
    updateCollisionPoints();
}

// Stale marks go first, because the dispatch looks only at the front of the queue.
void NpcState::update() {
    purgeFollowActions();
    dispatchFollowAction();
    checkIdle();
    doUpdate();
    updateAIActions();
}

void NpcState::jump() {
    if (!fsm->is(FSM::JUMPING, FSM::PREPARING_TO_ATTACK)) {
        fsm->jump();
    }
}

// The zero position also tells `NpcSecondaryState::reverse` that the pursuer needs placing.
void NpcState::clean() {
    x = y = 0;
    vx = vy = 0;
    fsm->currentState = FSM::RUNNING;
}

HeroState& NpcState::hero() const {
    return *gsc.hero;
}

const Rect& NpcState::visibleArea() const {
    return ec_.cameraPort->getVisibleArea();
}

double NpcState::distanceToHero() const {
    return hero().x - x;
}

void NpcState::appendFollowAction(NpcAction type, double heroX) {
    const Rect& area = visibleArea();
    // Marks are dropped for a pursuer more than one view width behind the view. With the view at
    // 1000 and 800 wide, x must be at least 200.
    if (!isReversed && isVisible && x >= area.left() - area.width) {
        heroActionsToFollow_.push_back({type, heroX});
    }
}

void NpcState::removePreviousFollowAction() {
    if (!isReversed && !heroActionsToFollow_.empty()) {
        heroActionsToFollow_.pop_back();
    }
}

// Drops marks passed by more than the ray: at x 520, a mark at 500 goes and one at 505 stays.
void NpcState::purgeFollowActions() {
    const auto firstAhead = std::ranges::find_if(heroActionsToFollow_, [this](const auto& action) {
        return action.x + HeroFollowAction::RAY >= x;
    });
    heroActionsToFollow_.erase(heroActionsToFollow_.begin(), firstAhead);
}

void NpcState::dispatchFollowAction() {
    if (heroActionsToFollow_.empty() || right() < visibleArea().left() ||
        fsm->is(FSM::DISAPPEARING, FSM::JUMPING, FSM::FAILURE, FSM::CATCHING, FSM::IDLE)) {
        return;
    }
    const HeroFollowAction& action = heroActionsToFollow_.front();
    // The mark is used up even if `jump` declines, as it does while preparing to attack. A mark of
    // another type stays in front, holding back those behind it, until it is purged.
    if (std::abs(action.x - x) < HeroFollowAction::RAY && action.type == NpcAction::Jump) {
        jump();
        heroActionsToFollow_.erase(heroActionsToFollow_.begin());
    }
}

void NpcState::processAIActionWhenIdle() {
    if (!fsm->is(FSM::IDLE) || distanceToHero() <= c.defaults().npcMinDistanceXToGameOver) {
        return;
    }
    const InteractionBlock* const block = currentBlock();
    if (block && block->x < x && x < block->right()) {
        fireActionOf(*block);
    }
}

void NpcState::updateAIActions() {
    // While the hero runs or makes a plain jump, its own jumps show the way.
    const bool heroLeavesNoTrail =
        hero().fsm->is(FSM::TORNADO, FSM::GLIDING, FSM::FLYING_UP, FSM::DOUBLE_JUMPING);
    if (!heroLeavesNoTrail || fsm->is(FSM::CATCHING, FSM::FAILURE, FSM::NPC_IN_BUSH, FSM::IDLE)) {
        return;
    }
    const InteractionBlock* const block = nextBlock();
    if (block && isAtTriggerOf(*block)) {
        actAt(*block);
    }
}

// Skips blocks that end at or before its own right edge, so a block it is standing against still
// counts. `nextBlock` is stricter and skips a block as soon as a chaser's right edge touches it.
const InteractionBlock* NpcState::currentBlock() {
    const NpcInteractions& blocks = *gsc.npcInteractions;
    const InteractionBlock* block = blocks.getElementByIdx(lastActionIdx_);
    while (block && !isReversed && block->right() <= right()) {
        block = blocks.getElementByIdx(++lastActionIdx_);
    }
    return block;
}

const InteractionBlock* NpcState::nextBlock() {
    const NpcInteractions& blocks = *gsc.npcInteractions;
    const InteractionBlock* block = blocks.getElementByIdx(lastActionIdx_);
    while (block && (isReversed ? right() < block->x : block->x <= right())) {
        advanceActionIdx();
        block = blocks.getElementByIdx(lastActionIdx_);
    }
    return block;
}

bool NpcState::isAtTriggerOf(const InteractionBlock& block) const {
    // For a block at 1000 that is 400 wide, a chaser's stretch starts at 980 and its right edge
    // must be from 981 to 994. A reversed one measures from 1500 and needs its x from 1486 to
    // 1499.
    const int gap = isReversed
                        ? truncate(block.x + TRIGGER_FROM_RIGHT * block.sizeX) - truncate(x)
                        : truncate(right()) - truncate(block.x + TRIGGER_FROM_LEFT * block.sizeX);
    return gap > 0 && gap < ACTION_MARGIN;
}

void NpcState::actAt(const InteractionBlock& block) {
    const HeroState& prey = hero();
    // With a block at 1000, 200 wide, and a hero 80 wide, this singles out a hero between 950 and
    // 1030, except exactly at 1000.
    const double intoApproach = prey.x - (block.x - block.sizeX / 4);
    if (prey.x != block.x && intoApproach > 0 && intoApproach < prey.sizeX) {
        // The hero is itself at the foot of the wall, so jumping would carry the pursuer past it.
        const double heightGap =
            std::abs(prey.getBottomCollisionPoint().y - getBottomCollisionPoint().y);
        if (heightGap < prey.sizeX && distanceToHero() > sizeX) {
            // The index stays put, so the block is looked at again in the next update.
            return;
        }
        if (heightGap >= prey.sizeX && distanceToHero() < sizeX) {
            attack();
            return;
        }
    }
    fireActionOf(block);
}

void NpcState::fireActionOf(const InteractionBlock& block) {
    if (c.cnt->cntNpcInteractions->priv.at(block.cntId) == NpcAction::Jump) {
        jump();
    }
    // Advances whatever the action was and even if the jump was declined, so a block is handled
    // once.
    advanceActionIdx();
}

} // namespace qv
