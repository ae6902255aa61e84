#pragma once

#include "platform/display/Container.h"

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

private:
    void bob();

    Context& c;
    std::shared_ptr<Node> image_;
};

} // namespace qv
