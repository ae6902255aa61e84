#pragma once

#include "platform/tween/Tween.h"
#include "ui/buttons/BaseButtonTexture.h"

namespace qv {

class Context;
class ImageScaled;
class LabelAloneComp;

/// The play-on button: a beating heart and the price of an extra life on a plank.
class SecondChanceButton final : public BaseButtonTexture {
public:
    SecondChanceButton(Context& c, ButtonCallback callback);

    /// Also starts the heartbeat. The button's width follows the price.
    void updateCost(int cost);
    void startAnimation();
    /// The heart keeps the size it has.
    void stopAnimation();

private:
    static constexpr double COIN_SCALE = 0.85;
    static constexpr double PRICE_GAP = 10;
    /// The plank's thick lower edge is no part of its face.
    static constexpr double PRICE_RISE = 8;
    // In heights and widths of the heart.
    static constexpr double PLANK_HEIGHT = 0.85;
    static constexpr double PLANK_MARGIN = 0.25;
    static constexpr double BEAT_SCALE = 1.2;
    static constexpr double SHORT_BEAT_SECONDS = 0.2;
    static constexpr double LONG_BEAT_SECONDS = 0.5;

    void triggered() override;
    void showPrice(int cost);
    Tween makeBeat(double seconds, Ease ease, const Tween& next);

    Context& c;
    std::shared_ptr<ImageScaled> plank_;
    std::shared_ptr<ImageScaled> heart_;
    std::shared_ptr<ImageScaled> coin_;
    std::shared_ptr<LabelAloneComp> price_;
    Tween shortBeat_;
    Tween longBeat_;
};

} // namespace qv
