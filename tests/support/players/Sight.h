#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <vector>

namespace qv {

/// What a player makes out at one glance. World pixels; each box is where the hero's foot must not
/// be, or can stand.
struct Sight {
    enum class Kind { Block, Platform, Daze, Fatal };

    struct Thing {
        Kind kind;
        double left;
        double right;
        double top;
        double bottom;
    };

    struct Prize {
        Point at;
        /// In coins; negative for what is best left alone.
        double worth;
    };

    static constexpr double GROUND_PITCH = 16;

    /// The ground is taken to go on level beyond the view.
    double groundAt(double x) const {
        const int last = static_cast<int>(ground.size()) - 1;
        return ground[std::clamp(static_cast<int>((x - view.x) / GROUND_PITCH), 0, last)];
    }

    Rect view;
    /// The y of the surface, every `GROUND_PITCH` from the left of the view.
    std::vector<double> ground;
    std::vector<Thing> things;
    /// From left to right.
    std::vector<Prize> prizes;
};

} // namespace qv
