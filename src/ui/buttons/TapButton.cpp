/*
 * Adds a fixed 0.09 to the picture's scale on a press. The press saves the scale that the reset
 * restores, so it must come first.
 */
#include "ui/buttons/TapButton.h"

namespace qv {

void TapButton::downContents() {
    CommonButton::downContents();
    restingScale_ = {image->scaleX(), image->scaleY()};
    image->setScaleX(restingScale_.x + SWELL);
    image->setScaleY(restingScale_.y + SWELL);
}

void TapButton::resetContents() {
    CommonButton::resetContents();
    image->setScaleX(restingScale_.x);
    image->setScaleY(restingScale_.y);
}

void TapButtonOnDown::downContents() {
    TapButton::downContents();
    downCallback_(*this);
}

} // namespace qv
