/*
 * Turns a pursuer's actions into a state and speeds taken from its tuning. Standing states go
 * through `stopAs`, which clears `vx` but leaves `vy` alone.
 */
#include "run/pursuers/NpcFSM.h"

#include "app/content/RunTuning.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/pursuers/NpcState.h"

namespace qv {

void NpcFSM::run() {
    character_.vy = character_.tuning.runVy;
    if (character_.isReversed) {
        idle();
        return;
    }
    // A pursuer with a constant `vx` keeps the speed it was given, here and in `jump`.
    if (!character_.hasConstVx) {
        character_.vx = character_.tuning.runVx;
    }
    currentState = RUNNING;
}

void NpcFSM::jump() {
    if (!character_.hasConstVx && !character_.isReversed) {
        character_.vx = character_.tuning.jumpVx;
    }
    character_.vy = character_.tuning.jumpVy;
    currentState = JUMPING;
}

void NpcFSM::verticalHit(Element& /*element*/) {
    // Only a landing from a jump starts a run; hits in other states change nothing.
    if (is(JUMPING)) {
        run();
    }
}

void NpcFSM::caught() {
    stopAs(CATCHING);
    if (character_.baseId == NpcState::FOX_ID) {
        gsc_.achievements->update(AchievementTypes::GET_CAUGHT_BY_FOX_X_TIMES);
    }
}

void NpcFSM::puzzled() {
    stopAs(PUZZLED);
    // `stopAs` clears only the horizontal speed, so a pursuer puzzled in mid-air would otherwise
    // keep its vertical one.
    character_.vy = 0;
    ++gsc_.gameState->stats.enemiesCheated;
    if (character_.baseId == NpcState::BOY_ID) {
        gsc_.achievements->update(AchievementTypes::CHEAT_BOY_WITH_MASK_X_TIMES);
    }
}

void NpcFSM::stopAs(State state) {
    character_.vx = 0;
    currentState = state;
}

} // namespace qv
