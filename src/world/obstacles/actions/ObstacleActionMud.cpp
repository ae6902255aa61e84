/*
 * Holds a character in mud for one daze. The hit sets a lean that matches the slope and registers
 * a listener, which removes itself and sets the lean back to zero when the daze ends.
 */
#include "world/obstacles/actions/ObstacleActionMud.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "progress/achievements/Achievements.h"
#include "run/CharacterState.h"
#include "run/GameStateContext.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

void ObstacleActionMud::hit(ObstacleElement& obstacle, CharacterState& character) {
    character.fsm->inMud();
    c_.s->p(SoundsEnum::ObstTrigMud);
    // The obstacle's rotation is in degrees: 90 becomes about 1.57.
    character.rotationModifier = obstacle.rotation * RADIANS_PER_DEGREE;
    dazeCharacterWithDefaultValues(character, obstacle);
    held_ = &character;
    character.on(CharacterState::DAZE_STATE_END, this, &ObstacleActionMud::onDazeEnd);
    character.gsc.achievements->update(AchievementTypes::GET_CAUGHT_BY_MUD_X_TIMES);
}

void ObstacleActionMud::onDazeEnd() {
    // Otherwise the end of a later daze with another cause would still call this method.
    held_->off(CharacterState::DAZE_STATE_END, this, &ObstacleActionMud::onDazeEnd);
    held_->rotationModifier = 0;
}

} // namespace qv
