#include "ui/effects/AnimatedArrow.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"

#include <cmath>

namespace qv {

AnimatedArrow::AnimatedArrow(Context& c)
    : c(c), image_(add<ImageScaled>(c, UiTexturesEnum::ARROW)) {
    setTouchable(false);
}

void AnimatedArrow::startCrossAnimation() {
    image_->setPosition(0, 0);
    on(ENTER_FRAME, this, &AnimatedArrow::bob);
}

void AnimatedArrow::resetAnimations() {
    off(ENTER_FRAME, this, &AnimatedArrow::bob);
}

void AnimatedArrow::bob() {
    const double offset =
        image_->y() + STEP * std::sin(static_cast<double>(c.now) * RADIANS_PER_MILLI);
    image_->setPosition(offset, offset);
}

} // namespace qv
