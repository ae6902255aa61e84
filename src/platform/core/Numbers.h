#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace qv {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts the fraction off. Unlike a cast it is safe for every value: NaN gives 0 and whatever lies
/// beyond the type gives its nearest limit.
template <class Integer = int>
Integer truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

/// A sum that stops at the limits of `int`.
inline int saturatedSum(int first, int second) {
    return truncate(static_cast<double>(first) + second);
}

/// Rounds halves towards positive infinity, so -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The shortest text that reads back as the number; a whole number has no fraction.
std::string numberText(double value);

} // namespace qv
