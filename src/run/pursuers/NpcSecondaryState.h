#pragma once

#include "run/pursuers/NpcState.h"

namespace qv {

struct RunTuning;

/// A boy or a fox. It chases the hero or lies in wait, and has one try at holding it for a moment.
class NpcSecondaryState final : public NpcState {
public:
    NpcSecondaryState(Context& context, GameStateContext& gameStateContext, EngineContext& ec,
                      std::string npcId, int id);

    Type getType() const override { return SECONDARY_NPC; }
    /// Chooses its direction and its place; follows `init`.
    void reverse(bool fromBush);
    void attack() override { checkCatch(); }

    /// It is done: it has had its try, been fooled, given up or been passed.
    bool didAttackHero = false;

private:
    // The speeds of the chase, as factors of the hero's.
    static constexpr double JUMP_SPEED = 0.95;
    static constexpr double CHASE_SPEED = 1.25;
    static constexpr double CLOSING_SPEED = 1.35;
    static constexpr double SPRINT_SPEED = 1.25;
    // Where it closes in, in hero widths behind the hero.
    static constexpr double CLOSING_FROM = 2.5;
    static constexpr double CLOSING_UNTIL = 1.25;

    static constexpr double GET_READY_VOLUME = 0.5;
    static constexpr double SCREENSHOT_CHANCE = 0.2;

    void doInit() override;
    void doUpdate() override;
    void checkIdle() override;
    bool isMeantToMove() const override;
    bool canStartFalling() const override;

    void standOnGroundEnd();
    bool hasLeftTheScene() const;
    void notifyGui();
    void checkMaskUse();
    void checkPuzzled();

    void chase();
    void sprint();
    void disappear();

    void checkCatch();
    void reachForHeroOnGround(double heightGap);
    void reachForHeroInAir(double heightGap);
    void grabHero();
    void leaveBush();

    const RunTuning& world_;
    /// The x at which the sprint runs out; 0 before the sprint.
    int chaseDistance_ = 0;
    bool notifiedGui_ = false;
};

} // namespace qv
