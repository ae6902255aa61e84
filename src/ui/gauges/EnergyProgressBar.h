#pragma once

#include "ui/effects/AnimationBlinking.h"
#include "ui/gauges/RunGauge.h"

#include <deque>

namespace qv {

class HeroState;
class ImageScaled;
struct HeroPowerUpParams;

/// The hero's flying energy, with blinking icons for the timed power-ups and for being able to take
/// off. Its origin is the bar's top-left corner; most of the icons lie left of it.
class EnergyProgressBar final : public RunGauge {
public:
    /// How long the fill goes on blinking after the energy last rose.
    static constexpr Millis MAX_ANIMATION_DURATION = 500;

    explicit EnergyProgressBar(Context& c);

    void registerEvents() override;

    /// The bar without its icons, in the gauge's own space.
    Rect barBounds() const { return minImage_->bounds(); }

private:
    /// A picture that blinks for as long as it is shown.
    struct Icon {
        Icon(Context& c, Container& parent, std::shared_ptr<ImageScaled> picture, double timeScale);
        void show(bool shown);

        std::shared_ptr<ImageScaled> image;
        AnimationBlinking blink;
    };

    void addRow();
    void addThresholdMarker();

    void onUpdate() override;
    void updateEnergy(double ratio);
    void updateRow(const HeroPowerUpParams& params);
    HeroState& hero() const;

    std::shared_ptr<Node> minImage_;
    std::shared_ptr<Container> maxEnergySprite_;
    AnimationBlinking emptyBlink_;
    AnimationBlinking animationIncrease_;
    Icon flyReady_;
    Icon battery_;
    std::shared_ptr<Container> row_;
    std::deque<Icon> rowIcons_;
    std::shared_ptr<Node> thresholdMarker_;
    double lastRatio_ = 0;
    Millis lastRiseAt_ = 0;
};

} // namespace qv
