#pragma once

#include "platform/skeleton/Skeleton.h"

#include <array>

namespace qv {

class Context;

/// The game's name on its hanging sign. It swings faster for a while when it is touched.
class SwingingLogo final : public Skeleton {
public:
    explicit SwingingLogo(Context& context);

    void start();
    void stop() { off(ENTER_FRAME, this, &SwingingLogo::swingOn); }

    /// The leftmost x, in the parent's space, that the sign's left rope reaches over a whole swing.
    double leftRopeReach() const { return matrix().apply(leftRopeSwing_).left(); }
    /// Where the left rope, the board with its comb, and everything go over one swing, in the
    /// sign's own space.
    const Rect& leftRopeSwing() const { return leftRopeSwing_; }
    const Rect& boardSwing() const { return boardSwing_; }
    const Rect& swing() const { return swing_; }

private:
    static constexpr double MILLIS_PER_ANIMATION_SECOND = 1600;
    static constexpr double SPEED_UP_PER_TOUCH = 0.75;
    /// The share of a speed-up that wears off each frame.
    static constexpr double SPEED_UP_DECAY = 0.015;
    static constexpr std::string_view SWING = "animation";
    static constexpr std::string_view LEFT_ROPE = "ropeLeft";
    static constexpr std::array<std::string_view, 2> BOARD{"board", "comb"};
    /// Seconds of the swing between two looks at the rope: a frame at 60 a second.
    static constexpr double ROPE_SAMPLING = 1.0 / 60;

    /// Where the left rope, and the whole sign, go over one loop of the swing.
    void measureSwing(std::shared_ptr<const SkeletonData> data);

    void swingOn();
    void onTouch(const TouchEvent& event);

    Context& c;
    Millis lastTimeUpdate_ = 0;
    double logoAnimSpeedUp_ = 1;
    Rect leftRopeSwing_;
    Rect boardSwing_;
    Rect swing_;
};

} // namespace qv
