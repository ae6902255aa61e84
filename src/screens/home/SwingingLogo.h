#pragma once

#include "platform/skeleton/Skeleton.h"

namespace qv {

class Context;

/// The game's name on its hanging sign. It swings faster for a while when it is touched.
class SwingingLogo final : public Skeleton {
public:
    explicit SwingingLogo(Context& context);

    void start();
    void stop() { off(ENTER_FRAME, this, &SwingingLogo::swing); }

private:
    static constexpr double MILLIS_PER_ANIMATION_SECOND = 1600;
    static constexpr double SPEED_UP_PER_TOUCH = 0.75;
    /// The share of a speed-up that wears off each frame.
    static constexpr double SPEED_UP_DECAY = 0.015;

    void swing();
    void onTouch(const TouchEvent& event);

    Context& c;
    Millis lastTimeUpdate_ = 0;
    double logoAnimSpeedUp_ = 1;
};

} // namespace qv
