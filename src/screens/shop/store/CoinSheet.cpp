/*
 * Builds a poster from a card, a picture, a coin count and a caption, and brightens it on a press.
 * The press puts the same filter on card and picture, and both resetContents() and outside callers
 * clear it through unmark().
 */
#include "screens/shop/store/CoinSheet.h"

#include "app/assets/Filters.h"
#include "app/assets/ImageScaled.h"
#include "screens/shop/PriceTag.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"

namespace qv {

CoinSheet::CoinSheet(Context& c, ButtonCallback callback, int count, const std::string& caption)
    : BaseButton(std::move(callback)), card_(add<ImageScaled>(c, UiTexturesEnum::SHEET_IMG)),
      picture_(add<ImageScaled>(c, UiTexturesEnum::STORE_VANDRELGAMES_IMG)) {
    // Everything is placed by its share of the card's height: on a card 600 high the picture goes
    // to 258, the count to 426 and the caption to 504.
    const Rect card = card_->bounds();
    const double middle = card.centre().x;
    picture_->centrePivot();
    picture_->setPosition(middle, PICTURE_Y * card.height);

    const auto reward = add<PriceTag>(c, COIN_SCALE, COUNT_SIZE, count);
    reward->setPosition(middle, COUNT_Y * card.height);

    const auto text = makeLabelField(c, caption, CAPTION_SIZE);
    centreTextAt(*text, {middle, CAPTION_Y * card.height});
    addChild(text);
}

void CoinSheet::downContents() {
    card_->setFilter(Filters::ROLL_OVER_FILTER_BRIGHTEN);
    picture_->setFilter(Filters::ROLL_OVER_FILTER_BRIGHTEN);
}

void CoinSheet::unmark() {
    card_->setFilter(nullptr);
    picture_->setFilter(nullptr);
}

} // namespace qv
