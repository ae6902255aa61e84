/*
 * Declares a single-image puff that reinit starts and pose draws for a given age.
 */
#pragma once

#include "view/effects/Particle.h"

namespace qv {

/// A puff that grows, turns and fades.
class DustParticle final : public Particle {
public:
    explicit DustParticle(Context& c);

    void reinit(double scale = 1, double timeFactor = 1, Rgb color = 0xFFFFFF);

private:
    static constexpr const char* TEXTURE = "par_dymek";
    // On a texture 100 high the pivot is 80 down, so the puff grows mostly upwards.
    static constexpr double PIVOT_SHARE_OF_HEIGHT = 0.8;
    static constexpr double START_SCALE = 0.16;
    static constexpr double END_SCALE = 0.68;
    static constexpr double FADE_START = 0.4;

    void pose(double age) override;

    Image& image_;
    const double atlasScale_;
    // Chosen at construction, so a replayed puff repeats its turn.
    const double turn_;
};

} // namespace qv
