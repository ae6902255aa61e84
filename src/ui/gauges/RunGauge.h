#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// A display that reads its value from the run once a frame, for as long as it is registered.
class RunGauge : public Container {
public:
    virtual void registerEvents() { on(ENTER_FRAME, this, &RunGauge::onUpdate); }
    /// The gauge keeps what it last showed.
    void unregisterEvents() { off(ENTER_FRAME, this, &RunGauge::onUpdate); }

protected:
    explicit RunGauge(Context& c) : c(c) {}

    virtual void onUpdate() = 0;

    Context& c;
};

} // namespace qv
