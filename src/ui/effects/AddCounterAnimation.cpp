/*
 * Counts by the clock and not by frames: animate sets the course, and onFrame works out the number
 * from the share of time passed.
 */
#include "ui/effects/AddCounterAnimation.h"

#include "app/Context.h"
#include "platform/core/Numbers.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

void AddCounterAnimation::animate(int from, int target, double seconds, Callback onComplete,
                                  Callback onUpdate) {
    onComplete_ = std::move(onComplete);
    onUpdate_ = std::move(onUpdate);
    label_.on(Node::ENTER_FRAME, this, &AddCounterAnimation::onFrame);
    // An empty timeStart_ means that no count is running. If a count from 0 to 10 over 1 s is sent
    // on to 20 with 1 s more at half time, the share drops from 0.5 to 0.25 and the label still
    // reads 5.
    if (!timeStart_) {
        timeStart_ = label_.c.now;
        timeDuration_ = 0;
        fromValue_ = from;
        label_.setText(std::to_string(from));
    }
    timeDuration_ += truncate<Millis>(seconds * MILLIS_PER_SECOND);
    targetValue_ = target;
    reportUpdate();
}

void AddCounterAnimation::onFrame() {
    const Millis passed = label_.c.now - *timeStart_;
    // A duration of 0 is done at once, so the division below never meets it.
    const bool done = passed >= timeDuration_;
    const double share =
        done ? 1 : static_cast<double>(passed) / static_cast<double>(timeDuration_);
    label_.setText(
        std::to_string(truncate(roundHalfUp(std::lerp(fromValue_, targetValue_, share)))));
    reportUpdate();
    if (!done) {
        return;
    }
    // The count is over before its callback runs, which may start the next.
    label_.off(Node::ENTER_FRAME, this, &AddCounterAnimation::onFrame);
    timeStart_.reset();
    // The callback leaves the member before it runs, so one set by a new animate inside it is
    // kept.
    if (const Callback onComplete = std::exchange(onComplete_, nullptr)) {
        onComplete();
    }
}

void AddCounterAnimation::reportUpdate() const {
    if (onUpdate_) {
        onUpdate_();
    }
}

} // namespace qv
