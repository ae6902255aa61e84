#pragma once

namespace qv {

/// The puffs of dust and smoke that the simulation can raise, at a point in world pixels.
class DustPort {
public:
    virtual ~DustPort() = default;

    virtual void surfaceHitAt(double x, double y, double scale = 1) = 0;
    virtual void putGreenGrenadeSmogAt(double x, double y) = 0;
    virtual void putDarkSmogAt(double x, double y, bool big = false) = 0;
};

} // namespace qv
