/*
 * Sizes a plank to its title and pins a nail near each end. The constructor creates all the pieces
 * before its call to `setText`, which does the whole layout.
 */
#include "ui/labels/LabelOnPlankComp.h"

#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"

namespace qv {

LabelOnPlankComp::LabelOnPlankComp(Context& c, const std::string& text) {
    plank_ = add<ImageScaled>(c, UiTexturesEnum::HEADER_BOARD_IMG);
    title_ = makeLabelField(c, "");
    title_->setHeight(title_->fontSize() + TEXT_FIELD_SLACK);
    addChild(title_);
    leftNail_ = add<ImageScaled>(c, UiTexturesEnum::NAIL);
    rightNail_ = add<ImageScaled>(c, UiTexturesEnum::NAIL);
    setText(text);
}

void LabelOnPlankComp::setText(const std::string& text) {
    setFittedText(*title_, text);
    // Everything below depends on this width: a title 200 wide gives a plank of 350, with the
    // nails at x = 30 and x = 290, and the pivot is centred last.
    plank_->setWidth(title_->width() + 2 * PLANK_MARGIN);
    title_->setPosition(PLANK_MARGIN,
                        plank_->height() / 2 - TITLE_RISE_SHARE * title_->height() - TITLE_RISE);
    leftNail_->setPosition(NAIL_INSET, NAIL_DEPTH * plank_->height());
    rightNail_->setPosition(plank_->width() - 2 * NAIL_INSET, leftNail_->y());
    centrePivot();
}

} // namespace qv
