#pragma once

#include "run/CharacterState.h"
#include "world/missions/BaseMissionCountable.h"

namespace qv {

/// Counts every deed of its type.
class MissionCountingAll : public BaseMissionCountable {
public:
    using BaseMissionCountable::BaseMissionCountable;

private:
    void doAction(const MissionPayload& /*payload*/) override { countOne(); }
};

using MissionGetCaughtByPrimaryNpc = MissionCountingAll;
using MissionJumpOverPlatforms = MissionCountingAll;

class MissionPlayGame final : public MissionCountingAll {
public:
    explicit MissionPlayGame(const Setup& setup) : MissionCountingAll(setup, Persistence::Always) {}
};

/// Counts the deeds that concern the entry's `itemName`, or all if it has none.
class MissionCountingItems : public BaseMissionCountable {
public:
    using BaseMissionCountable::BaseMissionCountable;

private:
    void doAction(const MissionPayload& payload) override;
};

using MissionGrabCollectable = MissionCountingItems;
using MissionOmitObstacle = MissionCountingItems;

/// Is for one run, whatever its entry says.
class MissionGrabCollectableInOneGame final : public MissionCountingItems {
public:
    explicit MissionGrabCollectableInOneGame(const Setup& setup)
        : MissionCountingItems(setup, Persistence::Never) {}

    void clearForNewGame() override { count = 0; }
};

/// Counts the attacks of the entry's `npcId`, or of any secondary pursuer if it has none.
class MissionCountingAttacks final : public BaseMissionCountable {
public:
    using BaseMissionCountable::BaseMissionCountable;

private:
    void doAction(const MissionPayload& payload) override;
};

using MissionOmitSecondaryNpc = MissionCountingAttacks;
using MissionGetCaughtBySecondaryNpc = MissionCountingAttacks;

/// Counts the uses of the power-up called `itemName`, or of any if none is called so.
class MissionUsePowerUp final : public BaseMissionCountable {
public:
    explicit MissionUsePowerUp(const Setup& setup);

private:
    static constexpr int ANY_POWER_UP = 0;

    void doAction(const MissionPayload& payload) override;

    const int itemId_;
};

/// Counts the moves that have left the hero in a given state.
template <FSM::State STATE>
class MissionCountingMoves final : public BaseMissionCountable {
public:
    using BaseMissionCountable::BaseMissionCountable;

private:
    void doAction(const MissionPayload& payload) override {
        if (payload.hero->fsm->is(STATE)) {
            countOne();
        }
    }
};

using MissionHeroJump = MissionCountingMoves<FSM::JUMPING>;
using MissionHeroDoubleJump = MissionCountingMoves<FSM::DOUBLE_JUMPING>;
using MissionHeroSlide = MissionCountingMoves<FSM::SLIDING>;

} // namespace qv
