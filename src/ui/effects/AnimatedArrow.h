#pragma once

#include "platform/display/Container.h"
#include "ui/effects/Oscillations.h"

namespace qv {

class Context;

/// A hint arrow that bobs along its own diagonal. Unturned, its tip is at its origin and points up
/// and to the left. It takes no touches.
class AnimatedArrow final : public Container {
public:
    explicit AnimatedArrow(Context& c);

    /// How far the bob can take the picture from where it starts, along either axis, at 60 frames
    /// a second: the middle of its swing depends on the clock's phase when it starts.
    static constexpr double SWING_REACH = 48;

    void startCrossAnimation();
    /// The same bob, for an arrow that its owner has turned upright.
    void startVerticalAnimation() { startCrossAnimation(); }
    /// The picture stays where it is.
    void resetAnimations();
    /// Where along its diagonal the bob begun last takes the picture, at the least and at the
    /// most; the least is towards where it points.
    BobReach reach() const { return bobReach(startedAt_); }

private:
    void bob();

    Context& c;
    std::shared_ptr<Node> image_;
    Millis startedAt_ = 0;
};

} // namespace qv
