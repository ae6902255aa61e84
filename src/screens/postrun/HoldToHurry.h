#pragma once

#include "platform/core/Owner.h"

namespace qv {

class Context;
struct TouchEvent;

/// Lets a finger held anywhere on the screen speed up every tween.
class HoldToHurry final : public Owner {
public:
    explicit HoldToHurry(Context& c) : c(c) {}

    void start();
    /// Back to normal speed, even under a finger.
    void stop();

private:
    static constexpr double SPEED_UP = 5;

    void onTouch(const TouchEvent& event);

    Context& c;
};

} // namespace qv
