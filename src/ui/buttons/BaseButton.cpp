/*
 * Runs each button as a small state machine around mIsDown. A touch that begins presses it, a
 * finger that strays too far or vanishes releases it, and one lifted before that releases it and
 * then fires the callback. Subclasses change the look through downContents and resetContents,
 * which press and release call in turn.
 */
#include "ui/buttons/BaseButton.h"

namespace qv {

void ButtonCallback::operator()(BaseButton& button) const {
    if (plain_) {
        plain_();
    } else if (withButton_) {
        withButton_(button);
    }
}

BaseButton::BaseButton(ButtonCallback callback) : callback_(std::move(callback)) {
    on(TOUCH, this, &BaseButton::onTouch);
}

void BaseButton::dropPressesIn(Node& root) {
    if (auto* button = dynamic_cast<BaseButton*>(&root); button != nullptr && button->mIsDown) {
        button->release();
    }
    // Hidden containers are not searched, though a pressed root is itself released even when
    // hidden.
    if (const Container* container = root.asContainer(); container != nullptr && root.visible()) {
        for (const auto& child : container->children()) {
            dropPressesIn(*child);
        }
    }
}

void BaseButton::onTouch(const TouchEvent& event) {
    dropUnreachablePress();
    const Touch* touch = event.getTouch(*this);
    if (!mIsDown) {
        if (touch != nullptr && touch->phase == TouchPhase::Began) {
            press();
        }
    } else if (touch == nullptr ||
               (touch->phase == TouchPhase::Moved && !isWithinReach(touch->position))) {
        release();
    } else if (touch->phase == TouchPhase::Ended) {
        // Released first, so the callback finds the button already up and back to its normal look.
        release();
        triggered();
    }
}

void BaseButton::press() {
    mIsDown = true;
    // The check also runs on each frame, so the press ends even if no further touch event arrives.
    on(ENTER_FRAME, this, &BaseButton::dropUnreachablePress);
    downContents();
}

void BaseButton::release() {
    mIsDown = false;
    off(ENTER_FRAME, this, &BaseButton::dropUnreachablePress);
    resetContents();
}

/// A finger keeps reporting to the button it went down on, even after another has closed the
/// window.
void BaseButton::dropUnreachablePress() {
    if (mIsDown && !isTouchableOnStage()) {
        release();
    }
}

bool BaseButton::isWithinReach(Point finger) const {
    const Rect box = boundsIn(nullptr);
    // With a right edge at 300, a finger at x = 350 still counts and one at 351 does not.
    return finger.x >= box.left() - MAX_DRAG_DIST && finger.x <= box.right() + MAX_DRAG_DIST &&
           finger.y >= box.top() - MAX_DRAG_DIST && finger.y <= box.bottom() + MAX_DRAG_DIST;
}

} // namespace qv
