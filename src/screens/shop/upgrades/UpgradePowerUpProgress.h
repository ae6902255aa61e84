#pragma once

#include "platform/display/Container.h"

namespace qv {

class AnimatedArrow;
class CommonButton;
class Context;
class LabelAloneComp;
class PriceTag;
struct PowerUpEntry;

/// The selected power-up's level as a row of stars, over the button that sells the next one. Its
/// origin is the middle of the row.
class UpgradePowerUpProgress final : public Container {
public:
    UpgradePowerUpProgress(Context& c, Callback onUpgradeTapped);

    /// Shows the level of a power-up that the player has unlocked.
    void update(const PowerUpEntry& powerUp);
    /// Shows only the level at which the power-up comes.
    void hideDescription(const PowerUpEntry& powerUp);
    void hideHint();

private:
    static constexpr int STAR_SLOTS = 5;
    /// In slot widths.
    static constexpr double STAR_SPACING = 1.5;
    static constexpr double BUTTON_Y = 150;
    static constexpr double PRICE_Y = 268;
    static constexpr double PRICE_COIN_SCALE = 0.7;
    static constexpr double PRICE_SIZE = 0.8;
    static constexpr double AVAILABILITY_Y = 110;
    static constexpr double AVAILABILITY_SCALE = 0.65;
    static constexpr double ARROW_SCALE = 0.85;
    /// From the button's lower right corner to the arrow's tip.
    static constexpr double ARROW_INSET = 30;
    static constexpr Millis HINT_DELAY = 3000;

    void addStars();
    void showHintIfDue();

    Context& c;
    /// Everything but the availability text and the arrow.
    std::shared_ptr<Container> offer_;
    std::vector<std::shared_ptr<Node>> stars_;
    std::shared_ptr<CommonButton> button_;
    std::shared_ptr<PriceTag> price_;
    std::shared_ptr<LabelAloneComp> availability_;
    std::shared_ptr<AnimatedArrow> arrow_;
};

} // namespace qv
