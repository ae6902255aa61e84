#pragma once

#include "platform/Runtime.h"
#include "support/HeadlessHost.h"

#include <functional>

namespace qv {

/// Stands in for the desktop's loop and the player's hand: it owns a `Runtime` on a headless host
/// and steps it at 60 frames a second, firing each timer on its very millisecond.
///
/// An error that the runtime catches in a callback is thrown again from the call that was under
/// way, so that it cannot go unnoticed, unless `tolerateErrors` is set.
class Driver final : public Owner {
public:
    explicit Driver(HeadlessHost& host);

    Runtime& runtime() { return runtime_; }
    Stage& stage() { return runtime_.stage(); }

    /// Fires the timers and loads that are due, with no time passing.
    void settle();
    void advance(Millis time);
    void advanceFrames(int count = 1);
    /// Advances frame by frame until the condition holds; false if the limit came first.
    bool advanceUntil(const std::function<bool()>& condition, Millis limit = 10'000);

    // Positions are in stage pixels.
    void press(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void release(Point position, int finger = 0);
    /// A press, one frame and a release.
    void tap(Point position);
    /// Taps the middle of the node's bounds, hitting whatever lies on top there.
    void tap(const Node& node);
    void back();
    /// Sends the application to the background, or brings it back.
    void setActive(bool active);

    /// Renders the stage as it is; needs a host that is `drawing`.
    Bitmap screenshot();
    void saveScreenshot(const std::string& path);

    /// Frames are rendered only for screenshots unless this is set.
    bool renderEveryFrame = false;
    bool tolerateErrors = false;
    /// The message of each error that the runtime has caught.
    std::vector<std::string> errors;

private:
    Millis nextFrameTime() const;
    void touch(int finger, TouchPhase phase, Point position);
    void onUncaughtError(const std::exception_ptr& error);
    void throwPendingError();

    HeadlessHost& host_;
    Runtime runtime_;
    Millis start_;
    std::exception_ptr pendingError_;
};

} // namespace qv
