#pragma once

#include "view/effects/Sparks.h"

namespace qv {

class GroundLayer;
class HeroState;

/// Answers a double jump with a glow under the hero's feet and a fan of streaks pushed downwards.
class EffectsDoubleJump final : public Owner {
public:
    EffectsDoubleJump(Context& c, HeroState& hero, GroundLayer& ground)
        : c_(c), hero_(hero), ground_(ground), sparks_(c), glows_(c) {}

    void init();
    void putSparksAt(double x, double y, double angle = 0);

private:
    static constexpr std::size_t POOL_NUM = 15;
    static constexpr double FAN_ANGLE = 0.8 * PI;

    void onDoubleJump();

    Context& c_;
    HeroState& hero_;
    GroundLayer& ground_;
    ParticleRing<SparkDirectionalParticle, POOL_NUM> sparks_;
    ParticleRing<GlowOvalParticle, POOL_NUM> glows_;
};

} // namespace qv
