#pragma once

#include <memory>

namespace qv {

class ColorMatrixFilter;

/// The colour filters that buttons share.
struct Filters {
    /// On a pressed button.
    static const std::shared_ptr<const ColorMatrixFilter> ROLL_OVER_FILTER_BRIGHTEN;
    /// On a disabled button.
    static const std::shared_ptr<const ColorMatrixFilter> HALF_DESATURATION_FILTER;
    /// Behind the second-chance button.
    static const std::shared_ptr<const ColorMatrixFilter> BRIGHTNESS_FILTER;
};

} // namespace qv
