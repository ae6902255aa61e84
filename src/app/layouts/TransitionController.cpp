/*
 * Tweens a layout's alpha and dispatches the matching event at the end. With a null layout the
 * event fires inside the call, so listeners must be registered before it.
 */
#include "app/layouts/TransitionController.h"

#include "platform/display/Node.h"
#include "platform/tween/Tweens.h"

namespace qv {

void TransitionController::fadeOut(Node* layout) {
    const auto announce = [this] { dispatch(EVENT_FADE_OUT_COMPLETED); };
    if (layout == nullptr) {
        announce();
        return;
    }
    tweens_.to(*this, *layout, FADE_OUT_SECONDS).alpha(0).onComplete(announce);
}

void TransitionController::fadeIn(Node* layout) {
    const auto announce = [this] { dispatch(EVENT_FADE_IN_COMPLETED); };
    if (layout == nullptr) {
        announce();
        return;
    }
    // Set before the tween, so that the new layout stays unseen during the delay.
    layout->setAlpha(0);
    layout->setVisible(true);
    tweens_.to(*this, *layout, FADE_IN_SECONDS).alpha(1).delay(FADE_IN_DELAY).onComplete(announce);
}

} // namespace qv
