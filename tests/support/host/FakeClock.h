#pragma once

#include "platform/host/Clock.h"

namespace qv {

/// A clock that moves only when it is told to.
class FakeClock final : public Clock {
public:
    Millis millis() const override { return now_; }
    Millis wallMillis() const override { return wallAtStart_ + now_; }

    /// Lets time pass with no frame and no timer, as in a stall.
    void advance(Millis time) { now_ += time; }
    void setWallMillis(Millis wall) { wallAtStart_ = wall - now_; }

private:
    Millis now_ = 0;
    // Noon UTC on 1 June 2024.
    Millis wallAtStart_ = 1'717'243'200'000;
};

} // namespace qv
