/*
 * Sorts each step of an overlap into clearing, landing or running into the side. A character that
 * overlaps only horizontally is added to the obstacle's references, which makes the clearing
 * happen once and rules out a side hit afterwards, while landing stays possible.
 */
#include "world/obstacles/actions/SolidObstacleAction.h"

#include "run/CharacterState.h"
#include "world/obstacles/ObstacleElement.h"

#include <algorithm>

namespace qv {

void SolidObstacleAction::trigger(ObstacleElement& obstacle, CharacterState& character) {
    if (!executeHorizontalTest(obstacle, character)) {
        return;
    }
    const bool hasCleared = std::ranges::count(obstacle.references, &character) > 0;
    if (!executeVerticalTest(obstacle, character)) {
        if (!hasCleared) {
            obstacle.references.push_back(&character);
            clear(obstacle, character);
        }
        return;
    }

    const double bottom = bottomY(character);
    // With the top at 200 and the feet now at 240, a fall of 10 gives 230, within the limit of
    // 235, and lands. A fall of 2 gives 238 and meets the side.
    const double previousBottom = bottom - (character.y - character.lastY);
    if (previousBottom > obstacle.top() + LANDING_TOLERANCE) {
        if (!hasCleared) {
            meetSide(obstacle, character);
        }
    } else if (previousBottom <= bottom) {
        // Feet that rose during this step do not get here, so a jump up through the top is not cut
        // short.
        character.y -= bottom - obstacle.top();
        land(obstacle, character);
    }
}

void SolidObstacleAction::clear(ObstacleElement& obstacle, CharacterState& character) {
    countPass(obstacle, character);
}

void SolidObstacleAction::land(ObstacleElement& obstacle, CharacterState& character) {
    character.fsm->verticalHit(obstacle);
}

} // namespace qv
