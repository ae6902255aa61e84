#include "screens/profile/PowerUpSmallWidget.h"

#include "app/assets/ImageScaled.h"
#include "app/content/PowerUpEntry.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

PowerUpSmallWidget::PowerUpSmallWidget(Context& c, const PowerUpEntry& entry, int id) : cntId(id) {
    const auto picture = add<ImageScaled>(c, entry.asset);
    picture->setNativeScale(SCALE);
    count_ = add<LabelAloneComp>(c);
    count_->setScale(SCALE);
    count_->setPosition(picture->width() * COUNT_AT.x, picture->height() * COUNT_AT.y);
}

void PowerUpSmallWidget::updateNum(int count) {
    count_->setText(std::to_string(count));
}

} // namespace qv
