/*
 * Scales and tilts the whole button on a press; the reset restores the saved scale but turns the
 * button to exactly 0.
 */
#include "ui/buttons/TapButton2.h"

#include "app/Context.h"

namespace qv {

void TapButton2::downContents() {
    CommonButton::downContents();
    restingScale_ = scaleX();
    setScale(restingScale_ * GROWTH);
    setRotation(c.random.between(-MAX_TILT, MAX_TILT));
}

void TapButton2::resetContents() {
    CommonButton::resetContents();
    setScale(restingScale_);
    setRotation(0);
}

} // namespace qv
