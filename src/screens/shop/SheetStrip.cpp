/*
 * Scrolls a row of equally wide sheets inside a clipped viewport and swaps roll pictures as it
 * moves. The constructor's order matters: blanks give the sheet size, the sheets are lined up, the
 * rolls define the visible part, and the scroller comes last because it needs the row's full width
 * and the view. Scroll movement then returns through scrollUpdate(), which turns the rolls and
 * tells the owner.
 */
#include "screens/shop/SheetStrip.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "platform/core/Numbers.h"
#include "ui/UiTexturesEnum.h"

#include <cmath>

namespace qv {

SheetStrip::SheetStrip(Context& c, double span, const Sheets& sheets) : c(c) {
    const auto viewport = add<Container>();
    sheetsHolder_ = viewport->add<Container>();
    addBlanks();
    sheetWidth_ = sheetsHolder_->children().front()->width();
    // Measured while the blanks still lie on one another, so this is half the height of one sheet.
    sheetsHolder_->setY(-sheetsHolder_->height() / 2);
    for (const auto& sheet : sheets) {
        sheetsHolder_->addChild(sheet);
    }
    addBlanks();
    lineUpSheets();
    addRolls(span);

    const Rect leftRoll = rollFrames_.front()->children().front()->bounds();
    // The view runs between the middles of the two rolls, not between their outer edges.
    const double inset = leftRoll.centre().x;
    const Rect view{inset, leftRoll.y, span - 2 * inset, leftRoll.height};
    viewport->setClipRect(view);
    addScroller(view);
}

void SheetStrip::removeSheet(Node& sheet) {
    sheetsHolder_->removeChild(sheet);
    lineUpSheets();
    // The scroller holds the width as a number of its own, so it has to shrink by the sheet that
    // left.
    scroller_->objWidth -= sheetWidth_;
    scroller_->start();
}

void SheetStrip::addBlanks() {
    for (int blank = 0; blank < BLANKS_AT_EACH_END; ++blank) {
        sheetsHolder_->add<ImageScaled>(c, UiTexturesEnum::SHEET_IMG);
    }
}

void SheetStrip::addRolls(double span) {
    constexpr std::array PICTURES{UiTexturesEnum::ROLL_1, UiTexturesEnum::ROLL_2,
                                  UiTexturesEnum::ROLL_3, UiTexturesEnum::ROLL_4};
    for (std::size_t index = 0; index < PICTURES.size(); ++index) {
        const auto frame = add<Container>();
        frame->setVisible(index == shownRollFrame_);
        const auto left = frame->add<ImageScaled>(c, PICTURES[index]);
        left->setPosition(left->width() / 2, -left->height() / 2);
        const auto right = frame->add<ImageScaled>(c, PICTURES[index]);
        right->setScaleX(-right->scaleX());
        // Mirrors the left roll about the middle of the span: with a span of 1000 and the left one
        // at 40, this one is at 960.
        right->setPosition(span - left->x(), left->y());
        rollFrames_[index] = frame;
    }
}

void SheetStrip::addScroller(const Rect& view) {
    // Negative: with sheets 200 wide it is 50 - 400 = -350, so the row rests with 50 of the inner
    // blank showing.
    const int hiddenEnd = truncate(BLANK_IN_VIEW - BLANKS_AT_EACH_END * sheetWidth_);
    scroller_.emplace(c.clock, *sheetsHolder_, sheetsHolder_->width(), view.width);
    scroller_->spaceOffset = truncate(view.x);
    scroller_->objectOffsetLeft = hiddenEnd;
    scroller_->objectOffsetRight = hiddenEnd;
    scroller_->breakSpace = truncate(OVERPULL * sheetWidth_);
    scroller_->scrollUpdateCallback = [this](double distance) { scrollUpdate(distance); };
    sheetsHolder_->setX(scroller_->spaceOffset + hiddenEnd);
}

void SheetStrip::lineUpSheets() {
    double x = 0;
    for (const auto& sheet : sheetsHolder_->children()) {
        sheet->setX(x);
        x += sheetWidth_;
    }
}

void SheetStrip::scrollUpdate(double distance) {
    distanceMoved_ += truncate(std::abs(distance));
    // Moves of 6, 6 and 6 turn the roll at the third, when the sum is 18. The excess is dropped,
    // and one call turns it by one picture at most.
    if (distanceMoved_ > MAX_MOVE_TO_EXCHANGE_ROLL) {
        distanceMoved_ = 0;
        rollFrames_[shownRollFrame_]->setVisible(false);
        shownRollFrame_ = (shownRollFrame_ + 1) % rollFrames_.size();
        rollFrames_[shownRollFrame_]->setVisible(true);
    }
    if (onScrolled) {
        onScrolled();
    }
}

} // namespace qv
