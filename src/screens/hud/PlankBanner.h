#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;
class LabelAloneComp;

/// A line of text on a plank that drops in from above the screen.
class PlankBanner final : public Container {
public:
    struct Style {
        Rgb color;
        /// A text that would cover the counters of a narrow screen is set smaller.
        double textScale;
        /// How much wider and higher than the label the plank is.
        Point padding;
        /// Where its middle comes to rest, as a share of the screen's height.
        double shownAt;
        double hideSeconds;
    };

    PlankBanner(Context& c, const Style& style);

    void show(const std::string& text);
    void hide();

private:
    static constexpr double SHOW_SECONDS = 0.6;
    // Shares of the screen's height, measured from the resting place.
    static constexpr double DROP = 0.5;
    static constexpr double LIFT = 0.75;
    static constexpr double SIDE_CLEARANCE = 330;
    /// The plank's thick lower edge is no part of its face.
    static constexpr double TEXT_RISE = 12;

    void layOut(const std::string& text);
    double yAbove(double share) const;

    Context& c;
    Style style_;
    std::shared_ptr<Node> plank_;
    std::shared_ptr<LabelAloneComp> label_;
    Tween slide_;
};

} // namespace qv
