#pragma once

#include "run/FSM.h"

namespace qv {

class NpcState;

/// The state machine of every pursuer.
class NpcFSM final : public FSM {
public:
    NpcFSM(Context& c, GameStateContext& gsc, NpcState& character)
        : FSM(c, gsc), character_(character) {}

    /// A pursuer that faces the hero stands instead.
    void run() override;
    void jump() override;
    void verticalHit(Element& element) override;
    void fall() override { idle(); }
    void idle() override { stopAs(IDLE); }
    void slide() override { stopAs(SLIDING); }
    void failure() override { stopAs(FAILURE); }
    void caught() override;
    void puzzled() override;
    void prepareToAttack() override { currentState = PREPARING_TO_ATTACK; }

private:
    void stopAs(State state);

    NpcState& character_;
};

} // namespace qv
