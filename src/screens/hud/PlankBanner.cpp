/*
 * Sizes the plank round a text, drops it to its resting place and later lifts it out of sight.
 * Both moves share slide_, and the old one is killed before a new one starts, so an unfinished
 * hide() cannot make a newly shown banner vanish.
 */
#include "screens/hud/PlankBanner.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/layouts/LayoutsManager.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {

PlankBanner::PlankBanner(Context& c, const Style& style)
    : c(c), style_(style), plank_(add<ImageScaled>(c, UiTexturesEnum::MISSIONS_BACK_IMG)),
      label_(add<LabelAloneComp>(c)) {
    plank_->centrePivot();
    label_->textfield->setColor(style.color);
    label_->setY(-TEXT_RISE);
    setX(c.layouts->stageWidth() / 2.0);
    setTouchable(false);
    setVisible(false);
}

void PlankBanner::show(const std::string& text) {
    layOut(text);
    setVisible(true);
    setY(yAbove(DROP));
    slide_.kill();
    slide_ = c.tweens.to(*this, *this, SHOW_SECONDS).y(yAbove(0));
}

void PlankBanner::hide() {
    slide_.kill();
    slide_ = c.tweens.to(*this, *this, style_.hideSeconds).y(yAbove(LIFT)).onComplete([this] {
        setVisible(false);
    });
}

void PlankBanner::layOut(const std::string& text) {
    label_->setText(text);
    // With a stage 1136 wide and padding 250, room is 1136 - 660 - 250 = 226, so a label 452 wide
    // is set at 0.5.
    const double room = c.layouts->stageWidth() - 2 * SIDE_CLEARANCE - style_.padding.x;
    label_->setScale(std::min(style_.textScale, room / label_->localBounds().width));
    plank_->setWidth(label_->width() + style_.padding.x);
    plank_->setHeight(label_->height() + style_.padding.y);
}

// With shownAt 0.2 and a height of 640, the banner starts at -192, rests at 128 and leaves for
// -352.
double PlankBanner::yAbove(double share) const {
    return (style_.shownAt - share) * c.layouts->stageHeight();
}

} // namespace qv
