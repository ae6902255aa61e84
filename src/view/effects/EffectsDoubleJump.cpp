/*
 * Turns the hero's double-jump event into a glow and four to six streaks at the foot point; `init`
 * subscribes and empties both rings.
 */
#include "view/effects/EffectsDoubleJump.h"

#include "app/Context.h"
#include "run/hero/HeroState.h"
#include "view/layers/GroundLayer.h"

namespace qv {

void EffectsDoubleJump::init() {
    hero_.fsm->on(FSM::EVENT_DOUBLE_JUMP, this, &EffectsDoubleJump::onDoubleJump);
    sparks_.init();
    glows_.init();
}

void EffectsDoubleJump::putSparksAt(double x, double y, double angle) {
    glows_.put(*ground_.effectsLayer, x, y).reinit(c_.random.between(4, 5), 1.5, angle);
    const int count = static_cast<int>(c_.random.between(4, 6.5));
    for (int i = 0; i < count; ++i) {
        const double scale = c_.random.between(1, 1.5);
        const double timeFactor = c_.random.between(0.75, 1.25);
        // PI points down. With four streaks the angles run from 0.75 PI to 1.35 PI in steps of 0.2
        // PI.
        sparks_.put(*ground_.effectsFrontLayer, x, y)
            .reinit(scale, timeFactor, PI + (FAN_ANGLE * i - PI) / count);
    }
}

void EffectsDoubleJump::onDoubleJump() {
    const Point foot = hero_.downPoints.front();
    putSparksAt(foot.x, foot.y, c_.random.between(0.11 * PI, 0.17 * PI));
}

} // namespace qv
