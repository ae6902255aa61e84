/*
 * Stops a character at the block's side and lets it stand on top. A hero's first clearing is
 * reported to the tutorial before the base class counts the pass.
 */
#include "world/obstacles/actions/ObstacleActionBlock.h"

#include "run/CharacterState.h"
#include "run/GameStateContext.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/tutorial/Tutorial.h"

namespace qv {

void ObstacleActionBlock::clear(ObstacleElement& obstacle, CharacterState& character) {
    if (character.getType() == CharacterState::HERO) {
        character.gsc.tutorial->jumpOverObstacle();
    }
    SolidObstacleAction::clear(obstacle, character);
}

void ObstacleActionBlock::land(ObstacleElement& obstacle, CharacterState& character) {
    character.vy = 0;
    SolidObstacleAction::land(obstacle, character);
}

void ObstacleActionBlock::meetSide(ObstacleElement& obstacle, CharacterState& character) {
    if (isHeadBelow(obstacle, character)) {
        // The flag outlasts this step, so a character that gets up while still under the block is
        // not stopped halfway through.
        obstacle.data.omitedUnder = true;
    }
    if (!obstacle.data.omitedUnder) {
        character.x = character.lastX;
        character.fsm->horizontalHit();
    }
}

} // namespace qv
