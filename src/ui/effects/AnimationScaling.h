#pragma once

#include "platform/core/Owner.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;
class Node;

/// An endless pulse of a node's size, upwards from the scale it has when the effect is made.
class AnimationScaling final : public Owner {
public:
    AnimationScaling(Context& c, Node& displayObject, double timeScale = 1,
                     double scaleStrength = 1.15);

    void play();
    /// The node keeps the size it has.
    void stop();

private:
    static constexpr double SWELL_SECONDS = 0.4;

    Tween pulse_;
};

} // namespace qv
