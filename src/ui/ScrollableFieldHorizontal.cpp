/*
 * Turns touches on a node into changes of its x, between a right and a left limit worked out by
 * start. A touch is followed by drag, which also records the speed; on release a per-frame handler
 * takes over, glide between the limits or springBack beyond them, and a new touch stops either.
 * All of them move the node through shift, so the callback hears each step. Changes to the public
 * offsets or width take effect at the next start.
 */
#include "ui/ScrollableFieldHorizontal.h"

#include "platform/core/Numbers.h"
#include "platform/host/Clock.h"

#include <algorithm>

namespace qv {

ScrollableFieldHorizontal::ScrollableFieldHorizontal(const Clock& clock, Node& obj,
                                                     double contentWidth, double spaceWidth)
    : objWidth(contentWidth), clock_(clock), obj_(obj), spaceWidth_(truncate(spaceWidth)) {}

void ScrollableFieldHorizontal::start(bool remeasure) {
    if (remeasure) {
        objWidth = obj_.width();
    }
    const bool fits = objWidth <= spaceWidth_;
    if (fits && !listening_) {
        return;
    }
    // Content that has shrunk to fit may be scrolled away, so it keeps a place to spring back to.
    leftLimit_ = objectOffsetLeft + spaceOffset;
    // A space of 800 and content of 1200 with no offsets give limits of 0 and -400. The minimum
    // keeps the right limit from exceeding the left one, which std::clamp in overshoot requires.
    rightLimit_ = fits ? leftLimit_
                       : std::min(leftLimit_, truncate(spaceWidth_ + spaceOffset -
                                                       objectOffsetRight - objWidth));
    listening_ = true;
    obj_.on(Node::TOUCH, this, &ScrollableFieldHorizontal::onTouch);
}

void ScrollableFieldHorizontal::stop() {
    listening_ = false;
    obj_.off(Node::TOUCH, this, &ScrollableFieldHorizontal::onTouch);
    stopMotion();
}

bool ScrollableFieldHorizontal::wasTap() const {
    // Travel is net, so 40 right and 40 back counts as still. While the scroller is not listening,
    // the answer is true.
    return !wasDragged() || clock_.millis() - scrollingStartAt < TAP_TIME;
}

bool ScrollableFieldHorizontal::wasDragged() const {
    return listening_ && std::abs(scrolledDistanceLastTime) >= TAP_DISTANCE;
}

void ScrollableFieldHorizontal::onTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(obj_);
    if (touch == nullptr) {
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began:
        stopMotion();
        // Without this, lifting a finger that never moved would resume the earlier glide.
        vx_ = 0;
        scrolledDistanceLastTime = 0;
        scrollingStartAt = clock_.millis();
        break;
    case TouchPhase::Moved:
        drag(obj_.globalToLocal(touch->position).x - obj_.globalToLocal(touch->previousPosition).x);
        break;
    case TouchPhase::Ended:
        startMotion();
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void ScrollableFieldHorizontal::drag(double distance) {
    moveBy(distance);
    // Travel and speed follow the finger, even where moveBy let the node go less far.
    scrolledDistanceLastTime = truncate(scrolledDistanceLastTime + distance);
    // Only the last move counts: 40 gives a speed of 4, and so a first glide step of 20.
    vx_ = SPEED_PER_DRAG * distance;
}

void ScrollableFieldHorizontal::startMotion() {
    obj_.on(Node::ENTER_FRAME, this,
            overshoot() != 0 ? &ScrollableFieldHorizontal::springBack
                             : &ScrollableFieldHorizontal::glide);
}

void ScrollableFieldHorizontal::stopMotion() {
    obj_.off(Node::ENTER_FRAME, this, &ScrollableFieldHorizontal::glide);
    obj_.off(Node::ENTER_FRAME, this, &ScrollableFieldHorizontal::springBack);
}

void ScrollableFieldHorizontal::glide() {
    moveBy(GLIDE_PER_SPEED * vx_);
    const bool beyondLimit = overshoot() != 0;
    vx_ *= beyondLimit ? FRICTION_BEYOND_LIMIT : FRICTION;
    if (std::abs(vx_) < 1) {
        stopMotion();
        if (beyondLimit) {
            // The node is still beyond the limit here, so this picks springBack.
            startMotion();
        }
    }
}

void ScrollableFieldHorizontal::springBack() {
    // An overshoot of 100 shrinks to 80, then 64; once it is below 3 the node rests where it is.
    shift(-SPRING_SHARE * overshoot());
    if (std::abs(overshoot()) < SPRING_REST) {
        stopMotion();
    }
}

void ScrollableFieldHorizontal::moveBy(double distance) {
    const double x = obj_.x();
    if (x + distance > leftLimit_) {
        // A move that ends beyond the limit is damped as a whole, also when it crosses the limit
        // or heads back.
        distance = resisted(distance, x - leftLimit_);
    } else if (x + distance < rightLimit_) {
        distance = -resisted(-distance, rightLimit_ - x);
    }
    shift(distance);
}

/// What is left of a move away from a limit that starts `depth` beyond it.
double ScrollableFieldHorizontal::resisted(double outward, double depth) const {
    // At the limit itself atan(0.7) is 0.61, so 39% of the move remains; from about 600 deep, with
    // the default zone of 700, nothing does.
    const double resistance = std::min(1.0, std::atan(depth / breakSpace + HEAD_START));
    return std::min((1 - resistance) * outward, breakSpace - depth);
}

void ScrollableFieldHorizontal::shift(double distance) {
    obj_.setX(obj_.x() + distance);
    if (scrollUpdateCallback) {
        scrollUpdateCallback(distance);
    }
}

double ScrollableFieldHorizontal::overshoot() const {
    // With limits of 0 and -400, an x of -430 gives -30.
    return obj_.x() - std::clamp<double>(obj_.x(), rightLimit_, leftLimit_);
}

} // namespace qv
