#pragma once

#include "platform/core/Geometry.h"

namespace qv {

/// What the simulation asks of the camera.
class CameraPort {
public:
    virtual ~CameraPort() = default;

    /// The part of the world on screen, in world pixels. It changes in place as the camera moves.
    virtual const Rect& getVisibleArea() = 0;
    /// Shifts the point that the camera eases towards.
    virtual void directMove(double dx, double dy) = 0;
};

} // namespace qv
