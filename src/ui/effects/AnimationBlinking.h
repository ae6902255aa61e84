#pragma once

#include "platform/core/Owner.h"
#include "platform/tween/Tween.h"

namespace qv {

class ColorMatrixFilter;
class Context;
class Node;

/// Brightens a node and dims it again, through a filter that replaces the node's own.
class AnimationBlinking final : public Owner {
public:
    /// A blink up and down is two runs, so 3 repeats make two flashes.
    AnimationBlinking(Context& c, Node& displayObject, double timeScale = 1,
                      double brightnessStrength = 0.3, int repeatTimes = Tween::FOREVER);

    void play();
    /// Takes any filter off the node.
    void stop();

    /// Stays set after a counted blink has run out.
    bool playing = false;

private:
    static constexpr double RUN_SECONDS = 0.27;

    Node& node_;
    std::shared_ptr<ColorMatrixFilter> filter_;
    Tween blink_;
};

} // namespace qv
