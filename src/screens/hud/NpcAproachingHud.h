#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class EngineContext;
class HudWindow;

/// Flashes a warning at the left edge of the screen when a pursuer comes up from behind.
class NpcAproachingHud final : public Container {
public:
    NpcAproachingHud(Context& c, EngineContext& ec, const HudWindow& hudWnd,
                     const Event<>& warning);

private:
    static constexpr double MARGIN = 25;

    void warn();
    void expire();

    Context& c;
    const HudWindow& hudWnd_;
    Millis shownAt_ = 0;
};

} // namespace qv
