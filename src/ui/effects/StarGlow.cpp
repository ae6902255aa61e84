/*
 * Turns and pulses an additive star with two endless tweens on separate properties. Both are built
 * paused and moved to their starting phases, then paused and resumed together.
 */
#include "ui/effects/StarGlow.h"

#include "app/Context.h"
#include "platform/core/Units.h"
#include "platform/host/Random.h"
#include "platform/host/Renderer.h"
#include "platform/tween/Tweens.h"
#include "ui/UiTexturesEnum.h"

#include <cmath>

namespace qv {

StarGlow::StarGlow(Context& c, const Motion& motion) : ImageScaled(c, UiTexturesEnum::BLEND_STAR) {
    centrePivot();
    setNativeScale(motion.scale);
    setBlendMode(BlendMode::Add);
    setTouchable(false);

    // The sign gives the direction and the size gives the time: -8 makes a backward turn in 8 s.
    turn_ = c.tweens.to(*this, *this, std::abs(motion.turnSeconds))
                .rotation(std::copysign(2 * PI, motion.turnSeconds))
                .ease(Ease::Linear)
                .repeat(Tween::FOREVER)
                .paused();
    // Read after the native scale is set, so the factor applies to the star's real scale.
    pulse_ = c.tweens.to(*this, *this, motion.pulseSeconds)
                 .scale(scaleX() * motion.pulseFactor)
                 .ease(Ease::SineInOut)
                 .yoyo()
                 .repeat(Tween::FOREVER)
                 .paused();
    turn_.seek(motion.turnPhase);
    // A random phase keeps several glows from pulsing in step.
    pulse_.seek(c.random.next());
}

void StarGlow::resume() {
    turn_.resume();
    pulse_.resume();
}

void StarGlow::pause() {
    turn_.pause();
    pulse_.pause();
}

} // namespace qv
