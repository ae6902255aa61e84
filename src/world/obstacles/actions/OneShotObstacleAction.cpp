/*
 * Decides once per placement whether an obstacle hits a character or is passed by it. At each step
 * the trigger waits, or marks the obstacle as used and calls either the hit or the pass.
 * Subclasses supply the hit and may change who is spared and where the pass line lies.
 */
#include "world/obstacles/actions/OneShotObstacleAction.h"

#include "run/CharacterState.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

void OneShotObstacleAction::trigger(ObstacleElement& obstacle, CharacterState& character) {
    // A burning hero slides on for a second, and nothing that it slides into may replace its daze.
    if (obstacle.data.triggered || character.fsm->isStopped()) {
        return;
    }
    const bool isLevelWith = executeHorizontalTestSimplier(obstacle, character);
    const bool touches = isLevelWith && executeVerticalTest(obstacle, character);
    // A foot above the body decides nothing yet, as it may still come down. With the default line
    // and a right edge at 120, a foot at 121 has passed.
    const bool isBeyond = !isLevelWith && footX(character) > passLine(obstacle);
    if (!touches && !isBeyond) {
        return;
    }
    // The mark belongs to the obstacle, so once one character has hit or passed it, it ignores the
    // others too.
    obstacle.data.triggered = true;
    if (touches && !spares(obstacle, character)) {
        hit(obstacle, character);
    } else {
        pass(obstacle, character);
    }
}

void OneShotObstacleAction::pass(ObstacleElement& obstacle, CharacterState& character) {
    countPass(obstacle, character);
}

bool OneShotObstacleAction::spares(const ObstacleElement& /*obstacle*/,
                                   const CharacterState& character) const {
    return hasShield(character);
}

double OneShotObstacleAction::passLine(const ObstacleElement& obstacle) const {
    return obstacle.right();
}

} // namespace qv
