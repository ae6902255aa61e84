#pragma once

#include "platform/core/Units.h"
#include "run/pursuers/NpcState.h"

#include <optional>

namespace qv {

/// The country woman. She lets the hero go, waits a while and gives chase; her catch ends the run.
class NpcPrimaryState final : public NpcState {
public:
    NpcPrimaryState(Context& context, GameStateContext& gameStateContext, EngineContext& ec,
                    std::string npcId);

    Type getType() const override { return PRIMARY_NPC; }
    void physicsUpdate(double step, double gravity, double maxVy) override;
    void run() override { fsm->run(); }
    void slide() override { fsm->slide(); }

    /// She stands holding the hero, and catches nothing until her wait is over.
    void wait();
    /// The wait begins to count, on the frame clock and in the foreground only.
    void gameStart();

    bool isAwaiting = false;
    Millis waitTimeDuration = 0;

private:
    void doInit() override;
    void doUpdate() override;

    void checkWait();
    void checkBanana();
    void checkCatch();
    void checkLongIdle();
    void reportDistance();
    void onDeactivate();
    void onActivate();
    bool isCountingWait() const { return isAwaiting && waitTimeStart_.has_value(); }

    std::optional<Millis> waitTimeStart_;
    /// On the system clock: no frame runs in the background, so the frame clock stands still there.
    std::optional<Millis> deactivatePeriodStart_;
    /// A banana was asked for since she last came within throwing distance.
    bool usedPowerUp_ = false;
};

} // namespace qv
