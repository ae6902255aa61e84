/*
 * Draws one power-up's tile as locked or with stars, chosen or not, and plays its unlock
 * animation. update() picks padlock or stars from the player's level, while activate() and
 * deactivate() set size, opacity and touch. animateUnlock() waits, wobbles on each ENTER_FRAME and
 * ends by calling select_, through which the owner makes the tile active.
 */
#include "screens/shop/upgrades/UpgradeWidget.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/DefaultValues.h"
#include "app/content/PowerUpEntry.h"
#include "progress/MainModel.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"
#include "ui/effects/Oscillations.h"

#include <algorithm>

namespace qv {

// Members are initialised in the order of their declaration: select_ must precede icon_, which is
// given it, and icon_ must precede blink_, which refers to it.
UpgradeWidget::UpgradeWidget(Context& c, const PowerUpEntry& entry, Callback select)
    : powerUp(entry), c(c), select_(std::move(select)),
      frame_(add<ImageScaled>(c, UiTexturesEnum::POWER_UP_SLOT_IMG)),
      icon_(add<TapButton>(c, select_, entry.asset)),
      lock_(add<ImageScaled>(c, UiTexturesEnum::POWER_UP_LOCK)), stars_(add<Container>()),
      blink_(c, *icon_) {
    frame_->centrePivot();
    lock_->centrePivot();
    lock_->setNativeScale(LOCK_SCALE);
    lock_->setPosition(LOCK_AT.x, LOCK_AT.y);
    lock_->setTouchable(false);
    stars_->setTouchable(false);
    deactivate();
}

bool UpgradeWidget::isAvailable() const {
    const auto& inPlay = c.cnt->cntLevelUp->level(c.mainModel->player.levelId).collectables;
    return std::ranges::find(inPlay, powerUp.name) != inPlay.end();
}

bool UpgradeWidget::update() {
    const bool available = isAvailable();
    lock_->setVisible(!available);
    if (available) {
        showStars(c.mainModel->player.powerUpLevel(powerUp.id));
    }
    return available;
}

void UpgradeWidget::activate() {
    update();
    frame_->setNativeScale(ACTIVE_FRAME_SCALE);
    frame_->setAlpha(ACTIVE_FRAME_ALPHA);
    icon_->setScale(ACTIVE_ICON_SCALE);
    icon_->setTouchable(false);
}

void UpgradeWidget::deactivate() {
    blink_.stop();
    frame_->setNativeScale(FRAME_SCALE);
    frame_->setAlpha(1);
    icon_->setScale(ICON_SCALE);
    icon_->setTouchable(true);
}

void UpgradeWidget::animateUnlock() {
    // The tile may already be active and show its stars, so the plain sizes, the padlock and an
    // empty arc are put back first.
    deactivate();
    lock_->setVisible(true);
    showStars(0);
    c.timers.after(*this, WOBBLE_DELAY, [this] { startWobble(); });
}

void UpgradeWidget::showStars(int count) {
    stars_->removeChildren();
    const int shown = std::min(count, powerUp.maxLevel);
    for (int index = 0; index < shown; ++index) {
        // Distance from the middle in spacings. Five stars run from -2 to 2, so the outer ones sit
        // at x = ±88, y = 114 - 5 * 4 = 94, and the middle one at 0, 114. Two stars get ±0.5,
        // which is x = ±22. A count of zero leaves the arc empty.
        const double fromMiddle = index - (shown - 1) / 2.0;
        const auto star = stars_->add<ImageScaled>(c, UiTexturesEnum::POWER_UP_STAR_IMG);
        star->centrePivot();
        star->setNativeScale(STAR_SCALE);
        star->setPosition(STAR_SPACING * fromMiddle, STAR_Y - STAR_RISE * fromMiddle * fromMiddle);
    }
}

void UpgradeWidget::startWobble() {
    // The middle lies one duration ahead, so elapsed starts negative: with a duration of 1000 it
    // runs from -1000 to 1000, two seconds in all.
    wobbleMiddle_ = c.now + c.defaults().powerUpUnlockAnimationDuration;
    on(ENTER_FRAME, this, &UpgradeWidget::wobble);
}

void UpgradeWidget::wobble() {
    const Millis duration = c.defaults().powerUpUnlockAnimationDuration;
    const Millis elapsed = c.now - wobbleMiddle_;
    if (elapsed >= duration) {
        finishUnlock();
        return;
    }
    setRotation(shakeAngle(c.now, elapsed, duration));
    // Growth is added per frame, not per millisecond: 100 frames add 0.2. activate() and
    // deactivate() set the icon's scale afresh.
    icon_->setScale(icon_->scaleX() + GROWTH_PER_FRAME);
    lock_->setNativeScale(lock_->scaleXNative() + GROWTH_PER_FRAME);
}

void UpgradeWidget::finishUnlock() {
    // The listener goes first, so that no further frame turns the tile after its rotation is
    // reset.
    off(ENTER_FRAME, this, &UpgradeWidget::wobble);
    setRotation(0);
    select_();
    blink_.play();
}

} // namespace qv
