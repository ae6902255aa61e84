#pragma once

#include "platform/core/Units.h"

#include <optional>

namespace qv {

class Context;

/// Counts the frames of one second well into a run, once, and reports them to analytics. A device
/// that keeps up is allowed screenshots.
class FrameRateProbe final {
public:
    explicit FrameRateProbe(Context& c) : c_(c) {}

    /// One frame of the run loop, which has been on since `launchedAt`.
    void calculateFps(Millis now, Millis launchedAt);

private:
    static constexpr Millis NOTIFY_DELAY = 30000;
    static constexpr Millis WINDOW = 1000;
    static constexpr int MIN_FPS_TO_TAKE_SCREENSHOT = 40;

    Context& c_;
    std::optional<Millis> startTime_;
    int fpsNum_ = 0;
    bool notifiedGstats_ = false;
};

} // namespace qv
