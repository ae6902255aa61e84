#pragma once

#include "screens/hud/PlankBanner.h"

namespace qv {

class EngineContext;

/// Tells the player how many metres are left to the best distance, and when it is beaten.
class HopHud final : public Container {
public:
    HopHud(Context& c, EngineContext& ec);

private:
    static constexpr PlankBanner::Style STYLE{.color = 0xFFFFFF,
                                              .textScale = 1,
                                              .padding = {250, 80},
                                              .shownAt = 0.2,
                                              .hideSeconds = 0.3};
    static constexpr Millis SHOWN_TIME = 2000;

    void onHop(int metres);

    Context& c;
    std::shared_ptr<PlankBanner> banner_;
};

} // namespace qv
