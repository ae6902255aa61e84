#pragma once

#include "platform/display/Container.h"

namespace qv {

/// A band that darkens towards one side, laid along an edge of a scrolling page: text that runs
/// under it fades out, so that a line cut by the edge reads as more to come.
class EdgeShade final : public Container {
public:
    enum class Dark { Left, Right };

    EdgeShade(double width, double height, Rgb color, Dark darkSide);

private:
    /// Thin enough that the steps do not show.
    static constexpr int STRIPS = 32;
    /// The share of the band over which the darkness rises; the rest is dark through.
    static constexpr double RAMP_SHARE = 0.75;
};

} // namespace qv
