#pragma once

#include "app/assets/ImageScaled.h"
#include "platform/tween/Tween.h"

namespace qv {

/// A star of light that turns and pulses behind a prize. It starts at rest.
class StarGlow final : public ImageScaled {
public:
    struct Motion {
        double scale;
        /// Negative to turn backwards.
        double turnSeconds;
        /// The share of a turn that it starts at.
        double turnPhase;
        /// It pulses between its scale and this multiple of it.
        double pulseFactor;
        double pulseSeconds;
    };

    StarGlow(Context& c, const Motion& motion);

    void resume();
    void pause();

private:
    Tween turn_;
    Tween pulse_;
};

} // namespace qv
