#pragma once

namespace qv {

/// What an obstacle and its behaviour ask of its view. A view ignores what it has no part for.
class ObstacleViewPort {
public:
    virtual ~ObstacleViewPort() = default;

    virtual void updatePosition(double x, double y) = 0;
    /// Sets the middle image's rotation to its `orignalRotation` plus `radians`.
    virtual void turnMiddleImage(double radians) = 0;
    virtual void showMiddleImage(bool shown) = 0;
    /// Shows and plays the frame animation.
    virtual void playAnimation() = 0;
    /// Hides and stops it.
    virtual void stopAnimation() = 0;
};

} // namespace qv
