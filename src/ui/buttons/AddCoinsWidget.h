#pragma once

#include "ui/buttons/TapButton.h"

#include <optional>

namespace qv {

class ImageScaled;

/// The player's coin balance on a small plank with a plus beside it; all of it is one button. It
/// starts at a scale of 1.2, with its origin near its top-left corner.
class AddCoinsWidget final : public BaseButton {
public:
    /// The widget's scale wherever its owner asks for no other.
    static constexpr double SCALE = 1.2;

    AddCoinsWidget(Context& c, ButtonCallback callback);

    /// Shows the present balance; the widget follows every gain and spending by itself.
    void update();
    /// Keeps the widget at `scale`, or smaller where a long balance would reach past x = `limit`
    /// of its parent.
    void fitBefore(double limit, double scale);
    /// The x, in the parent's space, where the plank or the plus ends, whichever is further.
    double drawnRight() const;
    /// Where the plank or the plus ends below, in the widget's own space.
    double drawnDepth() const;

    std::shared_ptr<TapButton> plusIcon;

private:
    static constexpr double COIN_SCALE = 0.65;
    static constexpr Point COIN_AT{10, 15};
    static constexpr double BALANCE_SIZE = 0.9;
    static constexpr Point BALANCE_OFFSET{10, -4};
    static constexpr double BALANCE_PADDING = 20;
    static constexpr double PLUS_EXTRA_HEIGHT = 25;
    static constexpr Point PLUS_OFFSET{80, 15};
    static constexpr Point PLANK_AT{-15, COIN_AT.y - 12};
    static constexpr Point PLANK_EXTRA{10, 35};
    static constexpr Point TOUCH_MARGIN{20, 15};

    /// The same in the widget's own space.
    double drawnReach() const;
    void showBalance();
    void fitScale();
    void widenTouchArea();

    Context& c;
    std::shared_ptr<ImageScaled> plank_;
    std::shared_ptr<ImageScaled> coin_;
    std::shared_ptr<TextField> balance_;
    std::optional<double> limit_;
    double fullScale_ = SCALE;
};

} // namespace qv
