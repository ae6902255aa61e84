#pragma once

#include "platform/core/Timers.h"
#include "platform/tween/Tween.h"

#include <array>

namespace qv {

class Context;
class GroundLayer;
class Image;

/// Lays soft, pulsing rays of light over the start of a run, and takes them away once passed.
class EffectsSunRays final : public Owner {
public:
    EffectsSunRays(Context& c, GroundLayer& ground);

    /// The ground layer must be back at the start of the world.
    void init();

private:
    struct Ray {
        std::shared_ptr<Image> image;
        Tween pulse;
    };

    static constexpr Millis FIRST_CHECK = 5000;
    static constexpr Millis LATER_CHECKS = 4000;
    static constexpr double PULSE = 0.25;
    // The rays hang from near their bright end, in a row that starts here.
    static constexpr double PIVOT_SHARE_OF_LENGTH = 0.95;
    static constexpr double FIRST_X = 1650;
    static constexpr double SPACING = 60;
    static constexpr double HEIGHT_ABOVE_ORIGIN = 1000;

    Ray makeRay();
    void checkAfter(Millis delay);
    void removePassed();

    Context& c_;
    GroundLayer& ground_;
    std::array<Ray, 6> rays_;
    TimerId check_;
};

} // namespace qv
