#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

/// The bus from the gestures to the windows. No gesture uses it at present.
class GestureToWndMediator final : public EventDispatcher {
public:
    static constexpr Event<> POWER_UP_WND_SHOW{"POWER_UP_WND_SHOW"};

    void showPowerUpWindow() { dispatch(POWER_UP_WND_SHOW); }
};

} // namespace qv
