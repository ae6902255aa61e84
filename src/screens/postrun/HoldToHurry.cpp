/*
 * Listens for touches on the whole stage between start and stop, and switches the global tween
 * speed as a finger goes down or up.
 */
#include "screens/postrun/HoldToHurry.h"

#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweens.h"

namespace qv {

void HoldToHurry::start() {
    c.runtime.stage().on(Node::TOUCH, this, &HoldToHurry::onTouch);
}

void HoldToHurry::stop() {
    c.runtime.stage().off(Node::TOUCH, this, &HoldToHurry::onTouch);
    c.tweens.setGlobalTimeScale(1);
}

void HoldToHurry::onTouch(const TouchEvent& event) {
    // Only the first touch of an event counts, and phases other than Began and Ended leave the
    // speed as it is.
    const TouchPhase phase = event.touches.front().phase;
    if (phase == TouchPhase::Began) {
        c.tweens.setGlobalTimeScale(SPEED_UP);
    } else if (phase == TouchPhase::Ended) {
        c.tweens.setGlobalTimeScale(1);
    }
}

} // namespace qv
