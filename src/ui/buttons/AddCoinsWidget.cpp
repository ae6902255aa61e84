/*
 * Lays out a coin, the balance and a plus on a plank, and fits them again when the balance
 * changes. Each update first measures the new text, then moves the plus after it, stretches the
 * plank and finally checks the scale against the limit set by fitBefore. Sizes are worked out in
 * the widget's own space; only the limit is in the parent's.
 */
#include "ui/buttons/AddCoinsWidget.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "progress/MainModel.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"

#include <algorithm>

namespace qv {

AddCoinsWidget::AddCoinsWidget(Context& c, ButtonCallback callback)
    : BaseButton(std::move(callback)), c(c) {
    plank_ = add<ImageScaled>(c, UiTexturesEnum::HEADER_BOARD_IMG);
    plank_->setPosition(PLANK_AT.x, PLANK_AT.y);

    coin_ = add<ImageScaled>(c, UiTexturesEnum::COIN_SMALL);
    coin_->setNativeScale(COIN_SCALE);
    coin_->setPosition(COIN_AT.x, COIN_AT.y);

    balance_ = makeLabelField(c, "", BALANCE_SIZE);
    balance_->setHAlign(HAlign::Left);
    balance_->setPosition(coin_->bounds().right() + BALANCE_OFFSET.x, BALANCE_OFFSET.y);
    addChild(balance_);
    showBalance();

    // The touch reaches the widget too, so the plus needs no callback.
    plusIcon = add<TapButton>(c, nullptr, UiTexturesEnum::PLUS_ICON_IMG_GREEN);
    // The balance has to be filled in before this, because its height sets the size of the plus.
    plusIcon->setScale((balance_->height() + PLUS_EXTRA_HEIGHT) / plusIcon->height());
    plusIcon->setY(balance_->bounds().centre().y + PLUS_OFFSET.y);

    setScale(SCALE);
    c.mainModel->player.on(Player::EVENT_COINS_ADDED, this, &AddCoinsWidget::update);
    update();
    widenTouchArea();
}

void AddCoinsWidget::update() {
    showBalance();
    plusIcon->setX(balance_->bounds().right() + PLUS_OFFSET.x);
    plank_->setHeight(coin_->height() + PLANK_EXTRA.y);
    plank_->setWidth(plusIcon->width() + balance_->width() + coin_->width() + PLANK_EXTRA.x);
    fitScale();
}

void AddCoinsWidget::fitBefore(double limit, double scale) {
    limit_ = limit;
    fullScale_ = scale;
    fitScale();
}

void AddCoinsWidget::fitScale() {
    if (!limit_) {
        return;
    }
    // With x at 900, a limit of 1280 and a reach of 400, the scale becomes 380 / 400 = 0.95
    // instead of 1.2.
    setScale(std::min(fullScale_, (*limit_ - x()) / drawnReach()));
}

double AddCoinsWidget::drawnReach() const {
    // Only the plank and the plus count, so the transparent touch area does not make the widget
    // shrink.
    return std::max(plank_->bounds().right(), plusIcon->bounds().right());
}

double AddCoinsWidget::drawnDepth() const {
    return std::max(plank_->bounds().bottom(), plusIcon->bounds().bottom());
}

double AddCoinsWidget::drawnRight() const {
    return x() + scaleX() * drawnReach();
}

void AddCoinsWidget::showBalance() {
    const Rect ink = setUnwrappedText(*balance_, std::to_string(c.mainModel->player.getCoins()));
    balance_->setWidth(ink.width + BALANCE_PADDING);
    balance_->setHeight(ink.height + BALANCE_PADDING);
}

void AddCoinsWidget::widenTouchArea() {
    const auto area =
        std::make_shared<Quad>(width() + 2 * TOUCH_MARGIN.x, height() + 2 * TOUCH_MARGIN.y);
    area->setAlpha(0);
    area->setPosition(-TOUCH_MARGIN.x, -TOUCH_MARGIN.y);
    // Index 0 puts the area behind the other children, so it does not cover the plus.
    addChildAt(area, 0);
}

} // namespace qv
