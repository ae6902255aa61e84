#pragma once

#include "platform/core/Units.h"

namespace qv {

/// The two windows that the HUD opens.
class HudNavigation {
public:
    virtual ~HudNavigation() = default;

    virtual void enterPause() = 0;
    /// Calls back once the store has slid out again.
    virtual void enterStore(Callback leaveCallback) = 0;
};

} // namespace qv
