/*
 * Bobs an arrow by adding a small step to its picture's position in each frame.
 */
#include "ui/effects/AnimatedArrow.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"
#include "ui/effects/Oscillations.h"

namespace qv {

AnimatedArrow::AnimatedArrow(Context& c)
    : c(c), image_(add<ImageScaled>(c, UiTexturesEnum::ARROW)) {
    setTouchable(false);
}

void AnimatedArrow::startCrossAnimation() {
    // The steps add up from 0, which reach() counts on.
    image_->setPosition(0, 0);
    startedAt_ = c.now;
    on(ENTER_FRAME, this, &AnimatedArrow::bob);
}

void AnimatedArrow::resetAnimations() {
    off(ENTER_FRAME, this, &AnimatedArrow::bob);
}

void AnimatedArrow::bob() {
    // One offset serves both axes, which holds the picture on its diagonal.
    const double offset = image_->y() + bobStep(c.now);
    image_->setPosition(offset, offset);
}

} // namespace qv
