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
    /// The wait begins to count, on the run's clock: not in a pause or in the background.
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
    Millis runTime() const;

    std::optional<Millis> waitTimeStart_;
    /// A banana was asked for since she last came within throwing distance.
    bool usedPowerUp_ = false;
};

} // namespace qv
