#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

class Node;
class Tweens;

/// Fades layouts out and in. Without a layout, either fade announces its end at once.
class TransitionController final : public EventDispatcher {
public:
    static constexpr Event<> EVENT_FADE_OUT_COMPLETED{"EVENT_FADE_OUT_COMPLETED"};
    static constexpr Event<> EVENT_FADE_IN_COMPLETED{"EVENT_FADE_IN_COMPLETED"};

    explicit TransitionController(Tweens& tweens) : tweens_(tweens) {}

    void fadeOut(Node* layout);
    void fadeIn(Node* layout);

private:
    static constexpr double FADE_OUT_SECONDS = 0.25;
    static constexpr double FADE_IN_SECONDS = 0.35;
    static constexpr double FADE_IN_DELAY = 0.12;

    Tweens& tweens_;
};

} // namespace qv
