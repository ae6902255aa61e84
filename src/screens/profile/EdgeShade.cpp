#include "screens/profile/EdgeShade.h"

#include "platform/display/Quad.h"

#include <algorithm>

namespace qv {

EdgeShade::EdgeShade(double width, double height, Rgb color, Dark darkSide) {
    setTouchable(false);
    const double strip = width / STRIPS;
    for (int i = 0; i < STRIPS; ++i) {
        // Strips side by side, each darker than the last towards the dark side: the darkness
        // rises smoothly from nothing, and the stretch at the edge is dark through, so that what
        // reaches the edge is gone there.
        const double ramp = std::min(1.0, (i + 0.5) / STRIPS / RAMP_SHARE);
        const auto quad = add<Quad>(strip, height, color);
        quad->setAlpha(ramp * ramp * (3 - 2 * ramp));
        quad->setX(darkSide == Dark::Right ? i * strip : width - (i + 1) * strip);
    }
}

} // namespace qv
