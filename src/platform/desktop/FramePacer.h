#pragma once

#include <algorithm>
#include <chrono>

namespace qv {

/// Says when frames are due: an even 60 a second, whatever the display does. A run's speed follows
/// the frame times, so lost time is never made up for with short frames.
class FramePacer final {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int FRAMES_PER_SECOND = 60;

    /// Whether waiting for a display with this refresh rate keeps the frames even.
    static bool suitsVsync(int refreshRate) {
        // Displays report 59.94 Hz as 59.
        return refreshRate > 1 && (refreshRate + 1) % FRAMES_PER_SECOND <= 2;
    }

    Time nextFrame() const { return next_; }
    void frameBegan(Time now) { next_ = std::max(next_, now - OVERSLEEP) + PERIOD; }

    /// When to show the frame that has just been drawn, if no display sets the pace. Drawing takes
    /// more or less time, so a frame waits until it is as far behind its beat as the slowest of
    /// late: frames then appear as evenly as they begin.
    Time frameDrawn(Time now) {
        const Time beat = next_ - PERIOD;
        lag_ = std::min(std::max(now - beat, lag_ - LAG_DECAY), LONGEST_LAG);
        return beat + lag_;
    }

private:
    static constexpr auto PERIOD = std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
    // A frame no later than this keeps the beat; a later one starts a new beat.
    static constexpr auto OVERSLEEP = std::chrono::milliseconds(1);
    static constexpr auto LAG_DECAY = std::chrono::microseconds(10);
    // Leaves the time to show a frame before the next one is due.
    static constexpr Time::duration LONGEST_LAG = PERIOD * 2 / 3;

    Time next_;
    Time::duration lag_{};
};

} // namespace qv
