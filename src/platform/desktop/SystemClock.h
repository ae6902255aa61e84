/*
 * Tells the time in whole milliseconds, both since the object was made, which never runs
 * backwards, and since the system clock's epoch, which jumps whenever that clock is set.
 */
#pragma once

#include "platform/host/Clock.h"

#include <chrono>

namespace qv {

/// The machine's own clocks.
class SystemClock final : public Clock {
public:
    Millis millis() const override { return whole(std::chrono::steady_clock::now() - start_); }
    Millis wallMillis() const override {
        return whole(std::chrono::system_clock::now().time_since_epoch());
    }

private:
    static Millis whole(std::chrono::nanoseconds time) {
        return std::chrono::floor<std::chrono::milliseconds>(time).count();
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace qv
