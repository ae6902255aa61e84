/*
 * Burns a character for the length of a daze: its speed fades to zero within a second while puffs
 * of smoke follow it. The hit starts the fade and a chain of smoke timers, and the end of the daze
 * stops both. One instance serves every fire, so a new hit first ends the fade and the smoke of
 * the one before.
 */
#include "world/obstacles/actions/ObstacleActionFire.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "engine/EngineContext.h"
#include "run/CharacterState.h"
#include "run/GameState.h"
#include "run/GameStateContext.h"
#include "run/ports/DustPort.h"
#include "run/ports/WorldViewPort.h"
#include "world/obstacles/ObstacleElement.h"

namespace qv {

void ObstacleActionFire::hit(ObstacleElement& obstacle, CharacterState& character) {
    stopBurning();
    burning_ = &character;
    c_.s->p(SoundsEnum::ObstTrigFire);
    character.fsm->inFire();
    speedFade_ = c_.tweens.over(*this, FADE_SECONDS).value(character.vx, 0, [this](double vx) {
        burning_->vx = vx;
    });
    dazeCharacterWithDefaultValues(character, obstacle);
    character.on(CharacterState::DAZE_STATE_END, this, &ObstacleActionFire::onDazeEnd);
    character.gsc.gameState->ec.worldViewPort->dust().putDarkSmogAt(obstacle.x, obstacle.y, true);
    stopRun(character);
    smokeAfter(FIRST_SMOKE_DELAY);
}

void ObstacleActionFire::smokeAfter(Millis delay) {
    // Each firing arms the next, so the id is stored anew every time; stopBurning can then cancel
    // the one still pending.
    smokeTimer_ = c_.timers.after(*this, delay, [this] {
        // A draw of 0.8 or more skips this puff, but the chain goes on.
        if (c_.random.next() < SMOKE_CHANCE) {
            burning_->gsc.gameState->ec.worldViewPort->dust().putDarkSmogAt(
                burning_->getSimpleCollisionPointX(), burning_->getSimpleCollisionPointY());
        }
        smokeAfter(SMOKE_PERIOD);
    });
}

void ObstacleActionFire::stopBurning() {
    speedFade_.kill();
    c_.timers.cancel(smokeTimer_);
}

void ObstacleActionFire::onDazeEnd() {
    burning_->off(CharacterState::DAZE_STATE_END, this, &ObstacleActionFire::onDazeEnd);
    stopBurning();
}

} // namespace qv
