/*
 * Pulses a node with one endless tween of a factor, which runs from 1 to the given strength and
 * back.
 */
#include "ui/effects/AnimationScaling.h"

#include "app/Context.h"

namespace qv {

AnimationScaling::AnimationScaling(Context& c, Node& displayObject, double timeScale,
                                   double scaleStrength) {
    // Copied once, so the factor never compounds. A mirrored node stays mirrored: -0.5 by 0.5
    // swells to -0.575 by 0.575.
    const Point base{displayObject.scaleX(), displayObject.scaleY()};
    const auto resize = [&displayObject, base](double factor) {
        displayObject.setScaleX(base.x * factor);
        displayObject.setScaleY(base.y * factor);
    };
    pulse_ = c.tweens.to(*this, displayObject, SWELL_SECONDS * timeScale)
                 .value(1, scaleStrength, resize)
                 .ease(Ease::CubicInOut)
                 .yoyo()
                 .repeat(Tween::FOREVER)
                 .paused();
}

void AnimationScaling::play() {
    pulse_.restart();
}

void AnimationScaling::stop() {
    pulse_.pause();
}

} // namespace qv
