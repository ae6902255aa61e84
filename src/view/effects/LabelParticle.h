/*
 * Declares a pooled label whose text is fixed at construction; `reinit` only replays it with a new
 * tilt, and `pose` draws each moment.
 */
#pragma once

#include "view/effects/Particle.h"

namespace qv {

/// A word on a glow that drifts to the right and fades.
class LabelParticle final : public Particle {
public:
    LabelParticle(Context& c, const std::string& text);

    void reinit(double scale = 1, double timeFactor = 1);

private:
    static constexpr double TIME_MULTIPLIER = 2;
    static constexpr double SLIDE = 170;
    static constexpr double FADE_START = 0.6;
    // Up to 9 degrees either way.
    static constexpr double MAX_TILT = 0.05 * PI;

    static constexpr double WIDEST_TEXT = 1000;
    // Serves three times: added to the field's height and width, and as an extra shift to the
    // left.
    static constexpr double TEXT_PADDING = 5;
    static constexpr double TEXT_RISE = 8;
    static constexpr double GLOW_MARGIN = 80;
    static constexpr double GLOW_SCALE_Y = 3;
    static constexpr double GLOW_ALPHA = 0.8;

    void pose(double age) override;

    std::shared_ptr<Container> sliding_;
};

} // namespace qv
