/*
 * Builds the coin total and the experience bar, both parked hidden below the stage, together with
 * the paused tweens that bring them in and out. Owners either drive those tweens themselves, with
 * `showCoinsTotal` for the number, or call `quickCoinsChange`, which runs the whole show. Each
 * tween takes its hidden position from where the counter is parked at the time it is built, so
 * parking has to come first.
 */
#include "screens/CommonHudComponents.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/core/Numbers.h"
#include "ui/UiTexturesEnum.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

CommonHudComponents::CommonHudComponents(Context& context)
    : coinsTotal(std::make_shared<LabelAloneComp>(context)),
      coinsTotalImg(std::make_shared<ImageScaled>(context, UiTexturesEnum::COIN_SMALL)),
      experienceBar(add<ExperienceBarComponent>(context)), c(context), coins_(add<Container>()),
      countAnimation_(*coinsTotal) {
    setTouchable(false);
    buildCoins();
    buildBar();
}

void CommonHudComponents::buildCoins() {
    coinsTotal->setScale(LABEL_SCALE);
    coinsTotalImg->setHeight(ICON_HEIGHT_SHARE * coinsTotal->height());
    // Copies the scale that the new height produced, which keeps the icon's proportions.
    coinsTotalImg->setScaleX(coinsTotalImg->scaleY());
    coinsTotalImg->centrePivot();
    coinsTotalImg->setY(ICON_DROP);
    coins_->addChild(coinsTotal);
    coins_->addChild(coinsTotalImg);
    // Parking uses the container's height, so the label and the icon must be in it already.
    park(*coins_);

    const double shownY = c.layouts->stageHeight() - coins_->height() - COINS_MARGIN;
    coinsIntroLower = makeSlideUp(*coins_, shownY, LOWER_SLIDE_SECONDS, Ease::CubicOut);
    coinsOutroLower = makeSlideDown(*coins_, shownY, LOWER_SLIDE_SECONDS);
}

void CommonHudComponents::buildBar() {
    Node& bar = *experienceBar;
    park(bar);
    // The bar has two places to show, each with its own pair of tweens: centred on a share of the
    // stage height, or at the bottom edge.
    const double upperY = BAR_UPPER_SHARE * c.layouts->stageHeight() - bar.height() / 2;
    expBarIntroTw = makeSlideUp(bar, upperY, UPPER_SLIDE_SECONDS, Ease::CubicOut);
    expBarOutroTw = makeSlideDown(bar, upperY, UPPER_SLIDE_SECONDS);
    const double lowerY = c.layouts->stageHeight() - bar.height() - BAR_MARGIN;
    expBarIntroLower = makeSlideUp(bar, lowerY, LOWER_SLIDE_SECONDS, Ease::CubicIn);
    expBarOutroLower = makeSlideDown(bar, lowerY, LOWER_SLIDE_SECONDS);
}

void CommonHudComponents::park(Node& counter) {
    counter.setPosition(c.layouts->stageWidth() / 2.0, c.layouts->stageHeight() + counter.height());
    counter.setVisible(false);
}

Tween CommonHudComponents::makeSlideUp(Node& counter, double shownY, double seconds, Ease ease) {
    // The parked y is read now, not when the tween starts, so every restart begins at the same
    // place.
    return c.tweens.to(*this, counter, seconds)
        .value(counter.y(), shownY, [&counter](double y) { counter.setY(y); })
        .ease(ease)
        .onStart([&counter] { counter.setVisible(true); })
        .paused();
}

// Ends where the counter was parked and hides it only then, so it stays visible on the way down.
Tween CommonHudComponents::makeSlideDown(Node& counter, double shownY, double seconds) {
    return c.tweens.to(*this, counter, seconds)
        .value(shownY, counter.y(), [&counter](double y) { counter.setY(y); })
        .ease(Ease::CubicIn)
        .onComplete([&counter] { counter.setVisible(false); })
        .paused();
}

void CommonHudComponents::showCoinsTotal(int total) {
    coinsTotal->setText(std::to_string(total));
    layOutCoins(REWARD_GAP);
}

void CommonHudComponents::quickCoinsChange(int current, int added) {
    // A count still waiting for an earlier slide-in would otherwise run on top of the new one.
    c.timers.cancel(coinsTimeout_);
    // Captures the amounts by value, because it may run after this method has returned.
    const auto count = [this, current, added] {
        countAnimation_.animate(
            current, current + added, QUICK_COUNT_SECONDS, [this] { coinsOutroLower.restart(); },
            [this] { onQuickValue(); });
    };
    // A total on its way down would vanish in the middle of the new count.
    if (coins_->visible() && !coinsOutroLower.isActive()) {
        count();
        return;
    }
    // Stopped before the total is shown, or its completion could hide the total again.
    coinsOutroLower.kill();
    coins_->setVisible(true);
    coinsIntroLower.restart();
    coinsTotal->setText(std::to_string(current));
    onQuickValue();
    // Counting waits until the total has slid in; until then it shows the old amount.
    coinsTimeout_ = c.timers.after(*this, LOWER_SLIDE_TIME, count);
}

void CommonHudComponents::onQuickValue() {
    c.s->p(SoundsEnum::UiCoinAdded);
    layOutCoins(QUICK_GAP);
}

// The label's width changes with its digits, so the icon is placed anew from the label's right
// edge. With an icon 40 wide, a shift of 10, a gap of 5 and a label 60 wide, the label's centre is
// at -30 and the icon's at 25.
void CommonHudComponents::layOutCoins(double gap) {
    const double halfIcon = coinsTotalImg->width() / 2;
    coinsTotal->setX(-halfIcon - LABEL_SHIFT);
    coinsTotalImg->setX(coinsTotal->x() + coinsTotal->width() / 2 + gap + halfIcon);
}

} // namespace qv
