#pragma once

#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;

/// The dark veil under the top window. While it is up it takes every touch meant for what lies
/// below it.
class DimmingLayer final : public Quad {
public:
    explicit DimmingLayer(Context& c);

    /// Fades in from nothing; a veil that still shows is at full strength at once.
    void raise();
    /// Lets touches through at once, and fades out.
    void lower();

private:
    static constexpr double STRENGTH = 0.5;
    static constexpr double FADE_SECONDS = 0.3;

    Tween fadeIn_;
    Tween fadeOut_;
};

} // namespace qv
