/*
 * Dazes a character that runs into a branch at speed. In other cases it reports a horizontal hit
 * and leaves the position alone.
 */
#include "world/obstacles/actions/ObstacleActionBranch.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "run/CharacterState.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

void ObstacleActionBranch::meetSide(ObstacleElement& obstacle, CharacterState& character) {
    FSM& fsm = *character.fsm;
    const bool isRunning = fsm.is(FSM::RUNNING, FSM::SUPER_RUNNING, FSM::ESCAPE_RUN);
    // The speed must exceed 2, so a runner at exactly 2 is not stunned.
    if (isRunning && character.vx > BANG_WHEN_VX && !hasShield(character)) {
        fsm.bang();
        c_.s->p(SoundsEnum::ObstTrigBranch);
        dazeCharacterWithDefaultValues(character, obstacle);
    } else {
        fsm.horizontalHit();
    }
}

} // namespace qv
