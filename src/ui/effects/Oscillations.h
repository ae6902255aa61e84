#pragma once

#include "platform/core/Units.h"

#include <cmath>

namespace qv {

namespace bob {
inline constexpr double LARGEST_STEP = 2;
inline constexpr double RADIANS_PER_MILLI = 0.005;
inline constexpr double MILLIS_PER_FRAME = 1000.0 / 60;
} // namespace bob

/// How far something that bobs moves in this frame.
inline double bobStep(Millis now) {
    return bob::LARGEST_STEP * std::sin(static_cast<double>(now) * bob::RADIANS_PER_MILLI);
}

/// The least and the most that the steps of a bob begun at `start` add up to, at 60 frames a
/// second: the swing spans 48 whichever the phase, and lies where the phase puts it.
struct BobReach {
    double least = 0;
    double most = 0;
};
inline BobReach bobReach(Millis start) {
    const double amplitude = bob::LARGEST_STEP / (bob::RADIANS_PER_MILLI * bob::MILLIS_PER_FRAME);
    // The first step is taken a frame after the start.
    const double phase =
        (static_cast<double>(start) + bob::MILLIS_PER_FRAME / 2) * bob::RADIANS_PER_MILLI;
    return {amplitude * (std::cos(phase) - 1), amplitude * (std::cos(phase) + 1)};
}

/// The angle of a quick shake, which has died away once `elapsed` reaches `duration`.
inline double shakeAngle(Millis now, Millis elapsed, Millis duration) {
    constexpr double FIRST_ANGLE = 0.3;
    constexpr double RADIANS_PER_MILLI = 0.05;
    const double strength = 1 - static_cast<double>(elapsed) / static_cast<double>(duration);
    return FIRST_ANGLE * strength * std::sin(static_cast<double>(now) * RADIANS_PER_MILLI);
}

} // namespace qv
