/*
 * Frees a held hero by a short timer, and does the rest, from the sounds and smog to its own end,
 * within `init`.
 */
#include "run/powerups/PowerUpGrenade.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "engine/EngineContext.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/DustPort.h"
#include "run/ports/WorldViewPort.h"
#include "run/powerups/PowerUpCollection.h"

namespace qv {

void PowerUpGrenade::init() {
    // The timer belongs to the run because this object may be gone when it fires. For the same
    // reason it captures the hero and not `this`; preparing the next run cancels it.
    c_.timers.after(gsc_.powerUp->runScope(), RELEASE_DELAY, [&held = hero()] {
        // The country woman may have got there first.
        if (!held.fsm->isStopped()) {
            held.released();
            held.jump();
        }
    });
    c_.s->p(SoundsEnum::PowerGranade);
    c_.s->p(SoundsEnum::PowerGranadeCough);
    ec_.worldViewPort->dust().putGreenGrenadeSmogAt(hero().getSimpleCollisionPointX(),
                                                    hero().getSimpleCollisionPointY());
    ++stats().granadeFired;
    report(AchievementTypes::USE_JAB_UP_X_TIMES);
    end();
}

} // namespace qv
