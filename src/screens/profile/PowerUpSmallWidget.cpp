#include "screens/profile/PowerUpSmallWidget.h"

#include "app/assets/ImageScaled.h"
#include "app/content/PowerUpEntry.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {

PowerUpSmallWidget::PowerUpSmallWidget(Context& c, const PowerUpEntry& entry, int id) : cntId(id) {
    const auto picture = add<ImageScaled>(c, entry.asset);
    picture->setNativeScale(SCALE);
    count_ = add<LabelAloneComp>(c);
    count_->setScale(SCALE);
    count_->setPosition(picture->width() * COUNT_AT.x, picture->height() * COUNT_AT.y);
    pictureWidth_ = picture->width();
}

void PowerUpSmallWidget::updateNum(int count) {
    count_->setText(std::to_string(count));
    // A count of many digits is drawn smaller, and ends inside the picture, so that it stays
    // clear of the next jab's.
    const double room = COUNT_ROOM * pictureWidth_;
    count_->setScale(SCALE);
    count_->setScale(SCALE * std::min(1.0, room / count_->width()));
    const double end = (1 + COUNT_ROOM) / 2 * pictureWidth_;
    count_->setX(std::min(pictureWidth_ * COUNT_AT.x, end - count_->width() / 2));
}

} // namespace qv
