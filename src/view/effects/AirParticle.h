#pragma once

#include "app/assets/ImageScaled.h"
#include "view/Clippable.h"

namespace qv {

/// A seed, leaf, plume or speck that drifts leftwards for as long as it is in sight.
class AirParticle final : public ImageScaled, public Clippable {
public:
    explicit AirParticle(Context& c);

    /// Starts a flight from where it stands. A larger time scale is slower.
    void reinit(double size, double timeScale);
    bool hasPassed(double leftEdge) const { return x() + w_ < leftEdge; }
    void updateClipping(const Rect& area) override;

private:
    static constexpr double PARTICLES_SCALE = 0.5;
    // Per millisecond, before the dividers.
    static constexpr double SPEED = 0.6;
    static constexpr double SPIN = PI / 2000;
    /// Milliseconds to a radian of the sway in its pace.
    static constexpr double SWAY_TIME = 600;
    static constexpr double LONGEST_PHASE_OFFSET = 50'000;
    static constexpr double LOOP_HEIGHT = 200;
    static constexpr double STEEPEST_DRIFT = 0.2;

    void move();
    /// Rises into a loop each time it slows and turns back.
    void niceLoop(double time, double sway);
    /// Follows a straight slope.
    void freeMove(double time, double sway);

    Context& c_;
    double timeScale_ = 1;
    Millis lastMove_ = 0;
    double phaseOffset_ = 0;
    double yInit_ = 0;
    double verticalBias_ = 0;
    bool looping_ = false;
    double w_ = 0;
    double h_ = 0;
};

} // namespace qv
