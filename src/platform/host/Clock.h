#pragma once

#include "platform/core/Units.h"

namespace qv {

/// The device's two clocks.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the host started; it never goes back.
    virtual Millis millis() const = 0;
    /// Time since 1970 in UTC, as the user has set it.
    virtual Millis wallMillis() const = 0;
};

} // namespace qv
