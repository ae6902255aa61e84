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
    /// Under a veil that takes every touch, the button keeps still and darker, so as not to look
    /// as if it could be tapped; it takes up its pulse again when the veil goes.
    void rest(bool resting);

private:
    static constexpr double SCALE = 1.4;
    /// Multiplies the picture's colours at rest, over the veil's own darkening.
    static constexpr Rgb RESTING_TINT = 0x606060;
    static constexpr Rgb UNTINTED = 0xFFFFFF;

    void tint(Rgb color);

    std::shared_ptr<TapButtonOnDown> addButton(Context& c, Callback action,
                                               std::string_view textureName);

    std::shared_ptr<TapButtonOnDown> button_;
    AnimationScaling pulse_;
    bool resting_ = false;
};

} // namespace qv
