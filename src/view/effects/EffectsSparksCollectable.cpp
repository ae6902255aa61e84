/*
 * Throws a ring of stars around a grabbed item, plus a glow for a power-up, unless the last burst
 * was too recent.
 */
#include "view/effects/EffectsSparksCollectable.h"

#include "app/Context.h"
#include "view/layers/GroundLayer.h"

namespace qv {

void EffectsSparksCollectable::init() {
    sparks_.init();
    glows_.init();
}

void EffectsSparksCollectable::putSparksFromCollectable(const Node& view, bool isPowerUp) {
    if (c_.now - lastBurst_ < BURST_GAP) {
        return;
    }
    // Refused bursts leave this time alone, so a steady stream of grabs still sparkles.
    lastBurst_ = c_.now;
    if (isPowerUp) {
        glows_.put(*ground_.effectsLayer, view.x(), view.y()).reinit(9, 1.5);
    }
    const int count =
        static_cast<int>(c_.random.between(4, 6.5)) + (isPowerUp ? POWER_UP_EXTRA_SPARKS : 0);
    for (int i = 0; i < count; ++i) {
        const double timeFactor = c_.random.between(0.75, 1.25) + (isPowerUp ? 1 : 0);
        // Five stars stand 0.4 PI apart, each turned by up to 0.2 PI more, so they keep their
        // order around the ring.
        const double angle = 2 * PI * i / count + c_.random.between(0, 0.2 * PI);
        sparks_.put(*ground_.effectsFrontLayer, view.x(), view.y())
            .reinit(isPowerUp ? 1.2 : 1, timeFactor, angle);
    }
}

} // namespace qv
