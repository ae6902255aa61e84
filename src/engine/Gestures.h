#pragma once

#include "platform/core/Owner.h"

namespace qv {

class EngineContext;
struct TouchEvent;

/// Turns touches on the world view into the hero's one-touch control.
class Gestures final : public Owner {
public:
    explicit Gestures(EngineContext& ec) : ec_(ec) {}

    /// Starts listening; calling it again changes nothing.
    void init();

private:
    void onTouch(const TouchEvent& event);

    EngineContext& ec_;
};

} // namespace qv
