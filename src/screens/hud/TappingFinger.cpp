/*
 * Alternates two pictures of a hand, pressing and lifted, to act out a tap. start() shows the
 * pressing hand and listens to the frame event; onFrame() then swaps the pictures whenever the
 * present one has had its time, until stop() ends the listening.
 */
#include "screens/hud/TappingFinger.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

TappingFinger::TappingFinger(Context& c) : c(c) {
    const auto mark = add<ImageScaled>(c, UiTexturesEnum::TAP_TRACE);
    pressing_ = addFinger(UiTexturesEnum::FINGER_TAP_ON);
    lifted_ = addFinger(UiTexturesEnum::FINGER_TAP_OFF);
    mark->setNativeScale(MARK_SCALE);
    mark->centrePivot();
    // pressing_ stands on its bottom centre, so half its height up is the middle, from which TIP
    // is measured.
    mark->setPosition(TIP.x, TIP.y - pressing_->height() / 2);
    mark_ = mark;
    setVisible(false);
}

std::shared_ptr<Node> TappingFinger::addFinger(const char* textureName) {
    auto finger = add<ImageScaled>(c, textureName);
    finger->setNativeScale(FINGER_SCALE);
    finger->setPivot(finger->texture().width() / 2, finger->texture().height());
    return finger;
}

void TappingFinger::start(Millis pressTime) {
    pressTime_ = pressTime;
    press(true);
    setVisible(true);
    on(ENTER_FRAME, this, &TappingFinger::onFrame);
}

void TappingFinger::stop() {
    setVisible(false);
    off(ENTER_FRAME, this, &TappingFinger::onFrame);
}

void TappingFinger::press(bool down) {
    mark_->setVisible(down);
    pressing_->setVisible(down);
    lifted_->setVisible(!down);
    fingerChangeStart_ = c.now;
}

void TappingFinger::onFrame() {
    const bool down = pressing_->visible();
    // With a press time of 1000 the hand stays down for just over 1000, then up for just over 200.
    if (c.now - fingerChangeStart_ > (down ? pressTime_ : LIFT_TIME)) {
        press(!down);
    }
}

} // namespace qv
