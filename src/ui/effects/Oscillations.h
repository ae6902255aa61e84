#pragma once

#include "platform/core/Units.h"

#include <cmath>

namespace qv {

/// How far something that bobs moves in this frame.
inline double bobStep(Millis now) {
    constexpr double LARGEST_STEP = 2;
    constexpr double RADIANS_PER_MILLI = 0.005;
    return LARGEST_STEP * std::sin(static_cast<double>(now) * RADIANS_PER_MILLI);
}

/// The angle of a quick shake, which has died away once `elapsed` reaches `duration`.
inline double shakeAngle(Millis now, Millis elapsed, Millis duration) {
    constexpr double FIRST_ANGLE = 0.3;
    constexpr double RADIANS_PER_MILLI = 0.05;
    const double strength = 1 - static_cast<double>(elapsed) / static_cast<double>(duration);
    return FIRST_ANGLE * strength * std::sin(static_cast<double>(now) * RADIANS_PER_MILLI);
}

} // namespace qv
