/*
 * Moves a fake clock from one event to the next and lets the runtime do what is due at each stop.
 * `advance` is the heart: frames, waiting on a condition and taps all pass time through it. Errors
 * that the runtime catches are kept until the step under way has finished, and are then thrown
 * from the driver's own call.
 */
#include "support/Driver.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Millis DRIVEN_FRAMES_PER_SECOND = 60;

} // namespace

Driver::Driver(HeadlessHost& host)
    : host_(host), runtime_(host.host(), host.options.screenWidth, host.options.screenHeight),
      start_(host.clock.millis()) {
    runtime_.errors.on(UncaughtErrors::UNCAUGHT_ERROR, this, &Driver::onUncaughtError);
}

void Driver::settle() {
    runtime_.runTurns();
    throwPendingError();
}

// With frames due at 17 and 34 and a timer at 20, advancing by 40 from 0 stops at 17, 20, 34 and
// 40.
void Driver::advance(Millis time) {
    FakeClock& clock = host_.clock;
    const Millis end = clock.millis() + time;
    settle();
    while (clock.millis() < end) {
        const Millis frame = nextFrameTime();
        const Millis timer = runtime_.timers.nextDeadline().value_or(end);
        // At least one millisecond, because a timer that is already overdue would otherwise hold
        // the clock still or turn it back.
        clock.advance(std::max<Millis>(1, std::min({end, frame, timer}) - clock.millis()));
        settle();
        // `frame` was worked out before the step; asking again now would give the following frame.
        if (clock.millis() >= frame) {
            runtime_.advanceFrame();
            if (renderEveryFrame && runtime_.isDisplayRunning()) {
                runtime_.render();
            }
            settle();
        }
    }
}

void Driver::advanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        advance(nextFrameTime() - host_.clock.millis());
    }
}

bool Driver::advanceUntil(const std::function<bool()>& condition, Millis limit) {
    const Millis end = host_.clock.millis() + limit;
    while (!condition()) {
        if (host_.clock.millis() >= end) {
            return false;
        }
        advanceFrames();
    }
    return true;
}

void Driver::press(Point position, int finger) {
    touch(finger, TouchPhase::Began, position);
}

void Driver::move(Point position, int finger) {
    touch(finger, TouchPhase::Moved, position);
}

void Driver::release(Point position, int finger) {
    touch(finger, TouchPhase::Ended, position);
}

void Driver::tap(Point position) {
    press(position);
    advanceFrames();
    release(position);
}

void Driver::tap(const Node& node) {
    tap(node.boundsIn(nullptr).centre());
}

void Driver::back() {
    runtime_.keyDown(Key::Back);
    throwPendingError();
}

void Driver::setActive(bool active) {
    runtime_.setActive(active);
    throwPendingError();
}

Bitmap Driver::screenshot() {
    runtime_.render();
    throwPendingError();
    return host_.screen();
}

void Driver::saveScreenshot(const std::string& path) {
    host_.savePicture(screenshot(), path);
}

/// Frames fall on the first whole millisecond of each sixtieth of a second: 17, 34, 50, 67...
Millis Driver::nextFrameTime() const {
    // The result is later than now even on a frame: 17 ms after the start gives 17 * 60 / 1000 + 1
    // = 2, and frame 2 rounds up to 34.
    const Millis frame = (host_.clock.millis() - start_) * DRIVEN_FRAMES_PER_SECOND / 1000 + 1;
    return start_ + (frame * 1000 + DRIVEN_FRAMES_PER_SECOND - 1) / DRIVEN_FRAMES_PER_SECOND;
}

void Driver::touch(int finger, TouchPhase phase, Point position) {
    runtime_.touch(finger, phase, position);
    throwPendingError();
}

void Driver::onUncaughtError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        errors.emplace_back(known.what());
    } catch (...) {
        errors.emplace_back("an error of an unknown kind");
    }
    // Only the first error is kept for throwing; later ones are found in `errors` alone.
    if (!tolerateErrors && !pendingError_) {
        pendingError_ = error;
    }
}

void Driver::throwPendingError() {
    if (pendingError_) {
        // Cleared before it is thrown, so that the same error does not come out of the next call
        // too.
        std::rethrow_exception(std::exchange(pendingError_, nullptr));
    }
}

} // namespace qv
