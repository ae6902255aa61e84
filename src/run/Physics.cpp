/*
 * Moves the hero and then the pursuers with one shared step and gravity, so a change of pace
 * affects both alike.
 */
#include "run/Physics.h"

#include "app/content/PhysicsContent.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"

namespace qv {

void Physics::update(double k) {
    // With the other factors at 1, a `k` of 2 halves the step.
    const double step = content_.time_divide * time_divide / k /
                        gsc_.hero->powerUpParams.clockPowerup_increaseHeroAbilityBy;
    const double gravity = content_.g * step;
    gsc_.hero->physicsUpdate(step, gravity, content_.max_vy);
    gsc_.npcs->physicsUpdate(step, gravity, content_.max_vy);
}

} // namespace qv
