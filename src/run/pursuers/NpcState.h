#pragma once

#include "app/content/NpcActions.h"
#include "run/CharacterState.h"

#include <string>
#include <string_view>

namespace qv {

class HeroState;
struct InteractionBlock;
struct NpcTuning;

/// Something the hero did, for a pursuer to repeat when it gets there.
struct HeroFollowAction {
    /// How near to `x` the pursuer must be.
    static constexpr double RAY = 15;

    NpcAction type = NpcAction::None;
    double x = 0;
};

/// What all pursuers share: a move that never overtakes the hero, and two ways over the ground.
/// They repeat the hero's jumps, and act on their own at interaction blocks.
class NpcState : public CharacterState {
public:
    static constexpr std::string_view BOY_ID = "dzieciak";
    static constexpr std::string_view FOX_ID = "lis";

    NpcState(Context& context, GameStateContext& gameStateContext, EngineContext& ec,
             std::string npcId, int id);

    /// Prepares for play, with a new state machine.
    void init() final;
    void physicsUpdate(double step, double gravity, double maxVy) override;
    void update() final;
    void jump() final;
    /// Before going back to the pool.
    void clean() final;

    void appendFollowAction(NpcAction type, double heroX);
    void removePreviousFollowAction();

    /// The key of its entry in npc.json.
    const std::string baseId;
    /// 0 for the primary pursuer; from 1 for the others.
    const int gameId;
    const NpcTuning& tuning;

    /// It waits ahead of the hero, facing it.
    bool isReversed = false;
    /// The chase sets `vx`, and the state machine leaves it alone.
    bool hasConstVx = false;

protected:
    virtual void doInit() = 0;
    virtual void doUpdate() = 0;

    /// Gets a pursuer that is stuck in front of a wall over it.
    void processAIActionWhenIdle();

    HeroState& hero() const;
    const Rect& visibleArea() const;
    double right() const { return x + sizeX; }
    /// How far the hero is ahead.
    double distanceToHero() const;

    /// The next interaction block to consider.
    int lastActionIdx_ = 0;

private:
    /// The width of the stretch before an interaction block in which its action fires.
    static constexpr int ACTION_MARGIN = 15;
    // Where that stretch begins, in block widths from the block's left edge.
    static constexpr double TRIGGER_FROM_LEFT = -0.05;
    static constexpr double TRIGGER_FROM_RIGHT = 1.25;
    static constexpr std::size_t FOLLOW_ACTIONS_POOL_START = 5;

    void purgeFollowActions();
    void dispatchFollowAction();

    void updateAIActions();
    const InteractionBlock* currentBlock();
    const InteractionBlock* nextBlock();
    bool isAtTriggerOf(const InteractionBlock& block) const;
    void actAt(const InteractionBlock& block);
    void fireActionOf(const InteractionBlock& block);
    void advanceActionIdx() { lastActionIdx_ += isReversed ? -1 : 1; }

    /// Oldest first.
    std::vector<HeroFollowAction> heroActionsToFollow_;
};

} // namespace qv
