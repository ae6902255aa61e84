/*
 * Keeps a slot's two independent facts, whether it is open and which jab it holds, and switches
 * its pictures and buttons to match. The slot changes nothing in the player's model: taps go out
 * through two callbacks, and the owner answers the plus button's by calling `unlockSlot`.
 */
#include "screens/shop/jabs/Slot.h"

#include "app/assets/ImageScaled.h"
#include "app/content/PowerUpEntry.h"
#include "screens/shop/PriceTag.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"

namespace qv {

Slot::Slot(Context& c, int price, Callback callbackUnlocked, JabCallback callbackRemoved)
    : currPrice(price), c(c), callbackRemoved_(std::move(callbackRemoved)) {
    slotImage_ = add<ImageScaled>(c, UiTexturesEnum::POWER_UP_SLOT_IMG);
    slotImage_->centrePivot();
    slotImage_->setAlpha(UNOPENED_PICTURE_ALPHA);
    cover_ = add<Container>();

    plus_ = add<TapButton>(c, std::move(callbackUnlocked), UiTexturesEnum::PLUS_ICON_IMG_BLUE);
    plus_->setScale(PLUS_SCALE);

    minus_ = add<TapButton>(
        c, [this] { minusTapped(); }, UiTexturesEnum::MINUS_ICON_BLUE_IMG);
    minus_->setPosition(MINUS_AT.x, MINUS_AT.y);
    minus_->setVisible(false);

    priceHolder_ = add<PriceTag>(c, PRICE_COIN_SCALE, PRICE_SIZE, currPrice);
    priceHolder_->setY(PRICE_Y);
    priceHolder_->setVisible(false);

    setAlpha(CLOSED_ALPHA);
    // Closes the plus button to taps too, until `enable` or `unlockSlot` lifts it.
    setTouchable(false);
}

void Slot::enable() {
    setAlpha(1);
    setTouchable(true);
    priceHolder_->setVisible(true);
}

void Slot::unlockSlot() {
    isOpen_ = true;
    setAlpha(1);
    setTouchable(true);
    slotImage_->setAlpha(1);
    plus_->setVisible(false);
    priceHolder_->setVisible(false);
}

void Slot::coverWithImage(const PowerUpEntry& jab) {
    // Clears the picture of a jab already held, so that pictures do not pile up.
    uncover();
    // The entry is not copied, so it must outlive its stay in the slot.
    jab_ = &jab;
    const auto picture = cover_->add<ImageScaled>(c, jab.asset);
    picture->centrePivot();
    picture->setWidth(slotImage_->width());
    picture->setHeight(slotImage_->height());
    minus_->setVisible(true);
}

void Slot::uncover() {
    jab_ = nullptr;
    cover_->removeChildren();
    minus_->setVisible(false);
}

bool Slot::holds(std::string_view jabName) const {
    return jab_ != nullptr && jab_->name == jabName;
}

void Slot::minusTapped() {
    // `uncover` clears `jab_`, so the callback needs this copy of the pointer. An empty slot calls
    // nothing back.
    if (const PowerUpEntry* const jab = jab_) {
        uncover();
        callbackRemoved_(*jab);
    }
}

} // namespace qv
