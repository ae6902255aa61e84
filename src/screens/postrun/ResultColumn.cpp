/*
 * Lays out one figure with its icon, record line and badge, and plays the swelling of its number.
 * A showing begins with reset, goes through setValue and pop for each step and settle for each
 * frame, and ends with checkRecord. Whatever changes the number's width goes through layOutValue,
 * which moves the icon and then the badge along with it.
 */
#include "screens/postrun/ResultColumn.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "progress/MainModel.h"
#include "ui/labels/RecordLabels.h"

namespace qv {

ResultColumn::ResultColumn(Context& context, const std::string& caption, std::string_view icon,
                           std::string_view recordKey)
    : c(context), recordKey_(recordKey) {
    add<LabelAloneComp>(c, caption)->setScale(CAPTION_SCALE);
    valueLabel_ = add<LabelAloneComp>(c);
    valueLabel_->setY(VALUE_Y);
    icon_ = add<ImageScaled>(c, icon);
    icon_->setHeight(ICON_HEIGHT);
    // Setting the height fixed the vertical scale; copying it across keeps the icon's proportions.
    icon_->setScaleX(icon_->scaleY());
    icon_->centrePivot();
    lastRecord_ = add<LastRecordComp>(c);
    lastRecord_->setY(RECORD_Y);

    // Made without being added: the badge joins the column in checkRecord, when a record has been
    // beaten.
    newRecord_ = std::make_shared<NewRecordComp>(c);
    newRecord_->textfield->setColor(Font::COLOR_GOLDEN_YELLOW);
    newRecord_->setScale(BADGE_SCALE);
    newRecord_->setRotation(BADGE_TILT);
    setValue(0);
}

void ResultColumn::reset(int record) {
    record_ = record;
    newRecord_->setVisible(false);
    lastRecord_->setText(c.i18n->tr("RECORD: %0", record_));
    lastRecord_->setVisible(true);
    setValue(0);
}

void ResultColumn::setValue(int value) {
    value_ = value;
    valueLabel_->setText(std::to_string(value));
    layOutValue();
}

void ResultColumn::layOutValue() {
    // Centres number and icon together on x = 0. With an icon 80 wide the room is 94 and the
    // number's centre sits at -47; a number 100 wide then ends at 3, the icon spans 17 to 97, and
    // the pair reaches from -97 to 97.
    const double iconRoom = ICON_OFFSET.x + icon_->width();
    valueLabel_->setX(-iconRoom / 2);
    icon_->setPosition(valueLabel_->bounds().right() + iconRoom - icon_->width() / 2,
                       VALUE_Y + ICON_OFFSET.y);
    placeBadge();
}

void ResultColumn::placeBadge() {
    // Beside the icon wherever the number puts it, also once the number has been paid out.
    newRecord_->setPosition(icon_->bounds().right() + BADGE_GAP, VALUE_Y);
}

void ResultColumn::pop() {
    // An absolute scale, so pops in quick succession do not add up.
    valueLabel_->setScale(POP_SCALE);
    layOutValue();
}

void ResultColumn::settle() {
    // Keeps 85 percent of the excess over 1: 1.25 becomes 1.2125, and 14 calls bring it under the
    // settled limit of 1.03. The limit is needed because the excess shrinks without reaching 0.
    valueLabel_->setScale(1 + (valueLabel_->scaleX() - 1) * SWELLING_KEPT);
    layOutValue();
}

bool ResultColumn::isSettled() const {
    return valueLabel_->scaleX() <= SETTLED_SCALE;
}

void ResultColumn::checkRecord() {
    // A value equal to the record does not count as a new one.
    if (value_ <= record_) {
        return;
    }
    c.mainModel->player.statistics.setIntValueIfBigger(recordKey_, value_);
    placeBadge();
    addChild(newRecord_);
    newRecord_->setVisible(true);
}

} // namespace qv
