/*
 * Keeps a coin and a number centred as one block, measuring and placing both again at each new
 * amount.
 */
#include "screens/shop/PriceTag.h"

#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"

namespace qv {

PriceTag::PriceTag(Context& c, double coinScale, double textSize, int amount)
    : coin_(add<ImageScaled>(c, UiTexturesEnum::COIN_SMALL)),
      amount_(makeLabelField(c, "", textSize)) {
    coin_->setNativeScale(coinScale);
    addChild(amount_);
    setTouchable(false);
    setAmount(amount);
}

void PriceTag::setAmount(int amount) {
    const double textWidth = setFittedText(*amount_, std::to_string(amount)).width;
    // A coin 30 wide and digits 44 wide make 80, so the coin starts at -40 and the digits end at
    // 40.
    const double halfWidth = (coin_->width() + GAP + textWidth) / 2;
    coin_->setPosition(-halfWidth, -coin_->height() / 2);
    centreTextAt(*amount_, {halfWidth - textWidth / 2, 0});
}

} // namespace qv
