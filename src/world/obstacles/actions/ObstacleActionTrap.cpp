/*
 * Catches a character in a trap, holds its foot near the trap's point for the daze, and then
 * releases it unless obstacles end the run. The hit only starts the animation and posts the catch,
 * which pins the character and registers the listener for the release. One instance serves every
 * trap, so the shut trap and the held character are remembered between these calls.
 */
#include "world/obstacles/actions/ObstacleActionTrap.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "progress/achievements/Achievements.h"
#include "run/CharacterState.h"
#include "run/GameState.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/ObstacleViewPort.h"

#include <cmath>

namespace qv {

bool ObstacleActionTrap::spares(const ObstacleElement& obstacle,
                                const CharacterState& character) const {
    // World y grows downwards, so a negative vy means rising: a character on its way up is not
    // caught, and its pass is counted.
    return hasShield(character) || isHeadBelow(obstacle, character) || character.vy < 0;
}

void ObstacleActionTrap::hit(ObstacleElement& obstacle, CharacterState& character) {
    if (obstacle.data.view) {
        obstacle.data.view->playAnimation();
    }
    // The hero is pulled back into the jaws once this frame's steps are through.
    c_.timers.post(*this, [this, &obstacle, &character] { putInTrap(obstacle, character); });
}

void ObstacleActionTrap::putInTrap(ObstacleElement& obstacle, CharacterState& character) {
    // Something else may have stopped the character between the post and this call. The trap then
    // stays triggered but holds nobody.
    if (character.fsm->isStopped()) {
        return;
    }
    ++character.gsc.gameState->stats.trapsTriggered;
    character.fsm->trapped();
    c_.s->p(SoundsEnum::ObstTrigTrap);
    dazeCharacterWithDefaultValues(character, obstacle);
    pin(obstacle, character);
    if (obstacle.data.view) {
        obstacle.data.view->showMiddleImage(false);
    }
    shutTrap_ = &obstacle;
    held_ = &character;
    character.on(CharacterState::DAZE_STATE_END, this, &ObstacleActionTrap::onDazeEnd);
    character.gsc.achievements->update(AchievementTypes::GET_CAUGHT_BY_TRAP_X_TIMES);
    stopRun(character);
}

void ObstacleActionTrap::pin(const ObstacleElement& obstacle, CharacterState& character) {
    const double angle = obstacle.rotation * RADIANS_PER_DEGREE;
    // The list of offsets must not be empty, as front() does not check.
    const Point foot = character.downOffsets.front();
    // At rotation 0 the foot is held 30 to the right of the trap's point and 40 above it; at 90 it
    // is 70 to the right and level with it.
    character.x = obstacle.x + HOLD_AHEAD + HOLD_LIFT * std::sin(angle) - foot.x;
    character.y = obstacle.y - HOLD_LIFT * std::cos(angle) - foot.y;
    // The position was set directly, so the collision points have to be brought into line with it.
    character.updateCollisionPoints();
    character.rotationModifier = angle;
    character.enableGravity = false;
}

void ObstacleActionTrap::onDazeEnd() {
    held_->off(CharacterState::DAZE_STATE_END, this, &ObstacleActionTrap::onDazeEnd);
    // When the run ends here, the trap stays shut and the character stays pinned, without gravity
    // and with its lean.
    if (obstacleMakesGameOver()) {
        return;
    }
    if (ObstacleViewPort* view = shutTrap_->data.view) {
        view->stopAnimation();
        view->showMiddleImage(true);
    }
    held_->enableGravity = true;
    held_->rotationModifier = 0;
}

} // namespace qv
