#pragma once

#include <cstdint>
#include <functional>

namespace qv {

/// A moment or a span of time, in milliseconds.
using Millis = std::int64_t;

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

using Callback = std::function<void()>;

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double RADIANS_PER_DEGREE = PI / 180;
inline constexpr double MILLIS_PER_SECOND = 1000;

} // namespace qv
