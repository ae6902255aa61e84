/*
 * Lays out a heart, a coin and a price on one plank and keeps the heart beating. The heart is the
 * measure for the rest: the plank's height, its margins and the coin's place derive from it at
 * rest. Two paused tweens make the beat, and each restarts the other when it ends.
 */
#include "ui/buttons/SecondChanceButton.h"

#include "app/Context.h"
#include "app/assets/Filters.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

SecondChanceButton::SecondChanceButton(Context& c, ButtonCallback callback)
    : BaseButtonTexture(std::move(callback)), c(c) {
    plank_ = add<ImageScaled>(c, UiTexturesEnum::BUTTON_NORMAL_1);
    heart_ = makePowerUpIcon(c, extraLifeId(c));
    heart_->centrePivot();
    addChild(heart_);

    plank_->setFilter(Filters::BRIGHTNESS_FILTER);
    plank_->setHeight(PLANK_HEIGHT * heart_->height());
    plank_->setPosition(heart_->bounds().left() - PLANK_MARGIN * heart_->width(),
                        -plank_->height() / 2);

    coin_ = add<ImageScaled>(c, UiTexturesEnum::COIN_SMALL);
    coin_->setNativeScale(COIN_SCALE);
    coin_->setPosition(heart_->bounds().right(), -coin_->height() / 2 - PRICE_RISE / 2);
    price_ = add<LabelAloneComp>(c);
    price_->setY(-PRICE_RISE);
    // Gives the plank a width before the first real cost arrives.
    showPrice(0);

    // Here longBeat_ is still empty, but the callback keeps a reference to the member and so finds
    // the tween assigned on the next line.
    shortBeat_ = makeBeat(SHORT_BEAT_SECONDS, Ease::SineOut, longBeat_);
    longBeat_ = makeBeat(LONG_BEAT_SECONDS, Ease::CubicOut, shortBeat_);
}

void SecondChanceButton::updateCost(int cost) {
    showPrice(cost);
    startAnimation();
}

void SecondChanceButton::startAnimation() {
    // Both beats set the heart's scale, so the long one must rest before the short one starts.
    longBeat_.pause();
    shortBeat_.restart();
}

void SecondChanceButton::stopAnimation() {
    shortBeat_.pause();
    longBeat_.pause();
}

void SecondChanceButton::triggered() {
    c.s->p(SoundsEnum::UiButtonSmall);
    BaseButtonTexture::triggered();
}

void SecondChanceButton::showPrice(int cost) {
    price_->setText(std::to_string(cost));
    price_->setX(coin_->bounds().right() + PRICE_GAP + price_->width() / 2);
    // Measured without the heart, which may be in mid-beat.
    const double heartWidth = 2 * coin_->x();
    // The coin's x is half the resting heart's width. With a coin at 50 the margin is 25 and the
    // plank starts at -75, so a price ending at 120 needs a width of 220.
    plank_->setWidth(price_->bounds().right() + PLANK_MARGIN * heartWidth - plank_->x());
}

Tween SecondChanceButton::makeBeat(double seconds, Ease ease, const Tween& next) {
    return c.tweens.over(*this, seconds)
        .value(BEAT_SCALE, 1, [this](double scale) { heart_->setNativeScale(scale); })
        .ease(ease)
        .onComplete([&next] { next.restart(); })
        .paused();
}

} // namespace qv
