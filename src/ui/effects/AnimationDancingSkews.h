#pragma once

#include "platform/core/Owner.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;
class Node;

/// Sways a node from side to side, squashing it once in each swing. It starts at once.
class AnimationDancingSkews final : public Owner {
public:
    /// `seconds` is one swing; a time that is not positive is drawn at random.
    AnimationDancingSkews(Context& c, Node& displayObject, double seconds = -1, double squash = 1.1,
                          double skewDegrees = 10);

    /// Starts over.
    void play();
    void stop();

private:
    static constexpr double SHORTEST_SWING = 0.35;
    static constexpr double LONGEST_SWING = 1.35;

    Tween sway_;
    Tween squash_;
    Tween stretch_;
};

} // namespace qv
