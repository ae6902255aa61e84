#pragma once

#include "platform/core/Geometry.h"

namespace qv {

/// A view that hides itself while it is out of the camera's sight. The ground layer asks the
/// children of its clipped sublayers after every move of the camera.
class Clippable {
public:
    virtual ~Clippable() = default;

    /// `area` is the visible part of the world.
    virtual void updateClipping(const Rect& area) = 0;

protected:
    /// A box that only touches an edge is in sight.
    static bool inSight(const Rect& box, const Rect& area) {
        return box.left() <= area.right() && box.right() >= area.left() &&
               box.top() <= area.bottom() && box.bottom() >= area.top();
    }

    /// A whole size to every side of a position, which holds a picture wherever its pivot is.
    static Rect boxAround(Point position, double w, double h) {
        return {position.x - w, position.y - h, 2 * w, 2 * h};
    }
};

} // namespace qv
