/*
 * Passes signals about the missions and upgrades indicators from window to window. The events
 * carry no payload, so a listener learns only that something happened and must read the values
 * elsewhere.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

/// The bus between windows.
class WndToWndMediator final : public EventDispatcher {
public:
    static constexpr Event<> REFRESH_MISSIONS_INDICATOR{"REFRESH_MISSIONS_INDICATOR"};
    static constexpr Event<> REFRESH_UPGRADES_INDICATOR{"REFRESH_UPGRADES_INDICATOR"};
    static constexpr Event<> ASK_UPGRADES_INDICATOR{"ASK_UPGRADES_INDICATOR"};

    void refreshMissionsIndicator() { dispatch(REFRESH_MISSIONS_INDICATOR); }
    void refreshUpgradesIndicator() { dispatch(REFRESH_UPGRADES_INDICATOR); }
    void askUpgradesIndicator() { dispatch(ASK_UPGRADES_INDICATOR); }
};

} // namespace qv
