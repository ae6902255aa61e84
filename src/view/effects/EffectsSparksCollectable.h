#pragma once

#include "view/effects/Sparks.h"

namespace qv {

class GroundLayer;

/// The ring of stars that bursts from a grabbed item, with a flash for a power-up.
class EffectsSparksCollectable final {
public:
    EffectsSparksCollectable(Context& c, GroundLayer& ground)
        : c_(c), ground_(ground), sparks_(c), glows_(c) {}

    void init();
    void putSparksFromCollectable(const Node& view, bool isPowerUp);

private:
    static constexpr std::size_t POOL_NUM = 20;
    /// A run through a row of coins would otherwise drown in stars.
    static constexpr Millis BURST_GAP = 35;
    static constexpr int POWER_UP_EXTRA_SPARKS = 10;

    Context& c_;
    GroundLayer& ground_;
    ParticleRing<SparkCollectablesParticle, POOL_NUM> sparks_;
    ParticleRing<SparkGlowParticle, POOL_NUM> glows_;
    Millis lastBurst_ = 0;
};

} // namespace qv
