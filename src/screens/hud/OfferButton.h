#pragma once

#include "ui/buttons/TapButton.h"
#include "ui/effects/AnimationScaling.h"

namespace qv {

/// A big button that pulses for as long as the run offers what it stands for. It acts when touched,
/// and starts hidden.
class OfferButton final : public Container {
public:
    OfferButton(Context& c, Callback action, std::string_view textureName, double pulseTimeScale);

    /// Repeating the present state changes nothing.
    void offer(bool offered);

private:
    static constexpr double SCALE = 1.4;

    std::shared_ptr<TapButtonOnDown> addButton(Context& c, Callback action,
                                               std::string_view textureName);

    std::shared_ptr<TapButtonOnDown> button_;
    AnimationScaling pulse_;
};

} // namespace qv
