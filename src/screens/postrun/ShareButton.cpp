/*
 * Ties the tick to the flag that blocks another attempt: a failed attempt clears both, a
 * successful one sets both until reset.
 */
#include "screens/postrun/ShareButton.h"

#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

ShareButton::ShareButton(Context& context, Callback onTap, std::string_view textureName)
    : TapButton2(context, std::move(onTap), textureName),
      tick_(add<ImageScaled>(c, UiTexturesEnum::COMPLETE_TICK)) {
    // Sized from the button's image: one 200 wide gets a tick 90 wide, centred 60 to the right of
    // the origin.
    tick_->setWidth(TICK_WIDTH_SHARE * image->width());
    tick_->setScaleY(tick_->scaleX());
    tick_->centrePivot();
    tick_->setPosition(TICK_OFFSET_SHARE * image->width(), TICK_OFFSET_SHARE * image->height());
    reset();
}

void ShareButton::reset() {
    endAttempt(false);
}

void ShareButton::endAttempt(bool shared) {
    postAttempt_ = shared;
    tick_->setVisible(shared);
}

} // namespace qv
