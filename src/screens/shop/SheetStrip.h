#pragma once

#include "platform/display/Container.h"
#include "ui/ScrollableFieldHorizontal.h"

#include <array>

namespace qv {

class Context;

/// A strip of paper sheets that scrolls sideways between two turning rolls. Two blank sheets at
/// each end come into view when it is pulled too far. Its origin is the middle of its left edge.
class SheetStrip final : public Container {
public:
    using Sheets = std::vector<std::shared_ptr<Node>>;

    /// `span` is the width of the board under it. Each sheet has the size of the poster picture and
    /// is placed by its top-left corner.
    SheetStrip(Context& c, double span, const Sheets& sheets);

    void start() { scroller_->start(); }
    void stop() { scroller_->stop(); }
    /// Whether the latest touch was a tap on a sheet rather than a drag of the strip.
    bool wasTap() const { return scroller_->wasTap(); }
    /// Also true of a flick that is quick enough to pass for a tap.
    bool wasDragged() const { return scroller_->wasDragged(); }
    /// The sheets after it close the gap.
    void removeSheet(Node& sheet);

    /// Called whenever the strip has moved.
    Callback onScrolled;

private:
    static constexpr int BLANKS_AT_EACH_END = 2;
    /// What shows of the inner blank sheet while the strip rests at an end.
    static constexpr double BLANK_IN_VIEW = 50;
    /// In sheet widths.
    static constexpr double OVERPULL = 1.5;
    static constexpr int MAX_MOVE_TO_EXCHANGE_ROLL = 15;

    void addBlanks();
    void addRolls(double span);
    void addScroller(const Rect& view);
    void lineUpSheets();
    void scrollUpdate(double distance);

    Context& c;
    std::shared_ptr<Container> sheetsHolder_;
    double sheetWidth_ = 0;
    /// Each frame holds the left and the right roll.
    std::array<std::shared_ptr<Container>, 4> rollFrames_;
    std::size_t shownRollFrame_ = 0;
    int distanceMoved_ = 0;
    std::optional<ScrollableFieldHorizontal> scroller_;
};

} // namespace qv
