#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;
class ImageScaled;
class LabelAloneComp;

/// Shows how far the player's experience has come between two levels. Reward windows pour points
/// into it one by one, ahead of the model. Its position names its centre.
class ExperienceBarComponent final : public Container {
public:
    /// The bar is empty until `init`.
    explicit ExperienceBarComponent(Context& c);

    /// Shows the band that holds `experience`, which may be above the player's level.
    void init(int experience);
    /// Adds a point. The one that completes a band pops "LEVEL UP!" up in the bar's parent.
    void blink();

    /// How much of the fill shows, from 0 to 1.
    double shownShare() const;

private:
    static constexpr double BACK_HEIGHT = 0.6;
    static constexpr double POINT_VOLUME = 0.32;
    static constexpr double FLASH_ALPHA = 0.2;
    static constexpr double FLASH_DELAY = 0.06;
    static constexpr double FLASH_SECONDS = 0.12;
    static constexpr double POP_TILT = 0.15 * PI;
    static constexpr Point POP_OFFSET{70, -30};
    static constexpr double POP_SCALE = 0.7;
    static constexpr double POP_IN_SECONDS = 0.25;
    static constexpr double POP_HOLD_SECONDS = 0.2;
    static constexpr double POP_OUT_SECONDS = 0.5;

    std::shared_ptr<ImageScaled> addBack();
    void addFill();
    void addFlash();
    void makePop();

    int reqExp(int level) const;
    /// 0 beyond the last level.
    int bandLength() const;
    void drawPoints();
    void drawFill(double share);
    void pop();

    Context& c;
    std::shared_ptr<ImageScaled> back_;
    std::shared_ptr<Container> fill_;
    Rect fillBox_;
    std::shared_ptr<LabelAloneComp> levelUp_;
    Tween flash_;
    Tween popIn_;
    Tween popOut_;
    /// The level that the present band leads to, and the points gained towards it.
    int upperLevel_ = 2;
    int currValue_ = 0;
};

} // namespace qv
