/*
 * Stacks the parts of a tile once and afterwards only switches, dims and places them. `update`
 * reads the level and the owned count from the player's model and resets the whole tile; `disable`
 * then takes parts away again, so it must come second. The level bubble is the exception: it is
 * made on demand and lives in a layer the caller gives.
 */
#include "screens/shop/jabs/PowerUpWidget.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/content/PowerUpEntry.h"
#include "progress/MainModel.h"
#include "screens/shop/PriceTag.h"
#include "screens/shop/jabs/AtLevelAvailable.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"
#include "ui/labels/TextFields.h"

#include <algorithm>

namespace qv {

PowerUpWidget::PowerUpWidget(Context& c, const PowerUpEntry& entry, Callback onChosen,
                             Callback onInfo)
    : jab(entry), c(c), count_(makeLabelField(c, "", COUNT_SIZE)) {
    const auto slot = add<ImageScaled>(c, UiTexturesEnum::POWER_UP_SLOT_IMG);
    slot->centrePivot();
    // Needed by `showCount`, which the `update` at the end of this constructor already calls.
    halfWidth_ = slot->width() / 2;
    // Copied here and moved into the plus button below, so that a tap on either chooses the jab.
    powerUp_ = add<TapButton>(c, onChosen, jab.asset);

    lock_ = add<ImageScaled>(c, UiTexturesEnum::POWER_UP_LOCK);
    lock_->centrePivot();
    plusIcon_ = add<TapButton>(c, std::move(onChosen), UiTexturesEnum::PLUS_ICON_IMG_GREEN);
    // The lock and the plus can share a corner because `update` shows the lock when the tile is
    // locked and the plus when it is not.
    for (const auto& badge : {lock_, plusIcon_}) {
        badge->setScale(badge->scaleX() * CORNER_SCALE);
        badge->setPosition(CORNER.x, CORNER.y);
    }

    info_ = add<TapButton>(c, std::move(onInfo), UiTexturesEnum::POWER_UP_INFO);
    info_->setScale(INFO_SCALE);
    info_->setPosition(INFO_AT.x, INFO_AT.y);

    priceHolder_ = add<PriceTag>(c, PRICE_COIN_SCALE, PRICE_SIZE, jab.cost.at(0));
    priceHolder_->setY(PRICE_Y);
    count_->setTouchable(false);
    addChild(count_);
    update(false);
}

void PowerUpWidget::update(bool tornadoChosen) {
    if (atWhichLevel_) {
        atWhichLevel_->setVisible(false);
    }
    const bool locked = isLocked();
    // A locked jab counts as none owned, which hides the number even if the player has some.
    const int owned = locked ? 0 : c.mainModel->player.powerUps.getPowerUpCount(jab.id);
    const bool forSale = !locked && owned == 0;

    setAlpha(1);
    setTouchable(true);
    powerUp_->setTouchable(!locked);
    lock_->setVisible(locked);
    info_->setVisible(true);
    plusIcon_->setVisible(forSale);
    priceHolder_->setVisible(forSale);
    showCount(owned);

    if (tornadoChosen && isTornado()) {
        disable();
    }
}

void PowerUpWidget::disable() {
    if (isLocked()) {
        return;
    }
    setTouchable(false);
    setAlpha(DISABLED_ALPHA);
    for (const auto& part : {plusIcon_, priceHolder_, lock_, info_}) {
        part->setVisible(false);
    }
}

void PowerUpWidget::showRequiredLevel(Container& layer) {
    if (!atWhichLevel_) {
        // The bubble stays in the layer of the first call, so later calls must pass that same
        // layer.
        atWhichLevel_ = layer.add<AtLevelAvailable>(c, jab.minLevel);
    }
    // The tile's position is turned into the layer's coordinates: a tile at x 500 and a layer at x
    // 100 put the tail at 500 - 100 + 70 = 470.
    atWhichLevel_->setPosition(x() - layer.x() + BUBBLE_AT.x, y() - layer.y() + BUBBLE_AT.y);
    atWhichLevel_->setVisible(true);
}

bool PowerUpWidget::isLocked() const {
    return c.mainModel->player.powerUpLevel(jab.id) == 0;
}

bool PowerUpWidget::isTornado() const {
    return jab.name == TORNADO_NAME;
}

void PowerUpWidget::showCount(int count) {
    count_->setVisible(count > 0);
    setFittedText(*count_, std::to_string(count));
    const Rect ink = count_->textBounds();
    // A count of many digits is drawn smaller, and moves left to end inside the tile, so that it
    // never runs into the next one.
    const double room = 2 * (halfWidth_ - COUNT_INSET);
    // With a half width of 90 the room is 164. Ink 200 wide is scaled to 0.82 and centred at 0;
    // ink 40 wide keeps its size and is centred at 62 instead of 76.
    const double scale = std::min(1.0, room / ink.width);
    count_->setScale(scale);
    const double middle = std::min(CORNER.x, halfWidth_ - COUNT_INSET - scale * ink.width / 2);
    // Subtracting the scaled centre of the ink puts the digits themselves, not the field's origin,
    // on the chosen point.
    count_->setPosition(middle - scale * ink.centre().x, CORNER.y - scale * ink.centre().y);
}

} // namespace qv
