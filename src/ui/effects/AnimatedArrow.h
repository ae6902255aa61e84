#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// A hint arrow that bobs along its own diagonal. Unturned, its tip is at its origin and points up
/// and to the left. It takes no touches.
class AnimatedArrow final : public Container {
public:
    explicit AnimatedArrow(Context& c);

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
