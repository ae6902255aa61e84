/*
 * Makes a cloud drop the character it hits and rewards clouds that were passed, on top of what the
 * one-shot behaviour does for a pass.
 */
#include "world/obstacles/actions/AirObstacleActionCloud.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

bool AirObstacleActionCloud::spares(const ObstacleElement& /*obstacle*/,
                                    const CharacterState& /*character*/) const {
    // No exception is made for a shield or for any state of the character.
    return false;
}

void AirObstacleActionCloud::hit(ObstacleElement& /*obstacle*/, CharacterState& character) {
    character.fsm->fall();
    // The hero's machine is reached through the run's state, whichever character was hit.
    character.gsc.hero->machine().hitByAirObstacle();
    ++character.gsc.gameState->stats.trapsTriggered;
    c_.s->p(SoundsEnum::ObstTrigCloud);
}

void AirObstacleActionCloud::pass(ObstacleElement& obstacle, CharacterState& character) {
    OneShotObstacleAction::pass(obstacle, character);
    // Despite its name, the achievement is for clouds that were missed.
    character.gsc.achievements->update(AchievementTypes::HIT_CLOUD_X_TIMES);
}

} // namespace qv
