/*
 * Gives the rake's image a quarter turn when it is placed, and turns it back to zero as it hits
 * and dazes a character.
 */
#include "world/obstacles/actions/ObstacleActionRake.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "run/CharacterState.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/ObstacleViewPort.h"

namespace qv {

void ObstacleActionRake::prepareView(ObstacleViewPort& view) {
    view.turnMiddleImage(PI / 2);
}

void ObstacleActionRake::hit(ObstacleElement& obstacle, CharacterState& character) {
    character.fsm->rake();
    c_.s->p(SoundsEnum::ObstTrigRake);
    dazeCharacterWithDefaultValues(character, obstacle);
    if (obstacle.data.view) {
        obstacle.data.view->turnMiddleImage(0);
    }
}

// With the rake's point at x 100 and its left edge at 80, a foot has passed beyond 120, wherever
// the right edge lies.
double ObstacleActionRake::passLine(const ObstacleElement& obstacle) const {
    // The left edge, mirrored about the rake's point.
    return 2 * obstacle.x - obstacle.left();
}

} // namespace qv
