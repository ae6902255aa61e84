/*
 * Answers a used power-up with an icon that pops in, pulses for a set time and shrinks away.
 * onPowerUpUsed() starts it and hooks pulse() to the frames; pulse() calls dismiss() when the time
 * is up. A non-null current_ marks the display as busy.
 */
#include "screens/hud/AnimatedPowerUpHud.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/buses/Mediator.h"
#include "screens/hud/HudWindow.h"
#include "ui/ItemPictures.h"

namespace qv {

AnimatedPowerUpHud::AnimatedPowerUpHud(Context& c, EngineContext& ec, const HudWindow& hudWnd)
    : c(c), hudWnd_(hudWnd) {
    setTouchable(false);
    setPosition(c.layouts->stageWidth() / 2.0, HEIGHT_SHARE * c.layouts->stageHeight());
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::POWER_UP_USED, this,
                                  &AnimatedPowerUpHud::onPowerUpUsed);
}

void AnimatedPowerUpHud::onPowerUpUsed(int id) {
    const PowerUpEntry* entry = c.cnt->cntPowerUp->getById(id);
    // A use that arrives while an icon is up is dropped, not queued.
    if (current_ != nullptr || hudWnd_.isAnyWindowPoppedUp || entry == nullptr ||
        !entry->showUseIndicatorOnHud) {
        return;
    }
    current_ = &iconOf(id);
    shownAt_ = c.now;
    fading_ = true;
    current_->setVisible(true);
    current_->setScale(0);
    // The same icon may still be shrinking from its last showing, and the end of that tween would
    // hide it again.
    c.tweens.killTweensOf(*current_);
    c.tweens.to(*this, *current_, ENTRY_SECONDS)
        .scale(ICON_SCALE / current_->scaleAtlas)
        .ease(Ease::BackOut);
    on(ENTER_FRAME, this, &AnimatedPowerUpHud::pulse);
}

ImageScaled& AnimatedPowerUpHud::iconOf(int id) {
    std::shared_ptr<ImageScaled>& icon = icons_[id];
    // Icons are built on first use and kept, so the references handed out stay valid.
    if (!icon) {
        icon = makePowerUpIcon(c, id);
        icon->centrePivot();
        addChild(icon);
    }
    return *icon;
}

void AnimatedPowerUpHud::pulse() {
    if (c.now - shownAt_ >= c.defaults().powerUpAnimationDuration) {
        dismiss();
        return;
    }
    const double alpha = current_->alpha();
    // Turns at the two ends: down to FAINTEST, then up to 1. An icon shown again starts at alpha
    // 0, so its first step already rises.
    fading_ = fading_ ? alpha > FAINTEST : alpha >= 1;
    current_->setAlpha(alpha + (fading_ ? -PULSE_STEP : PULSE_STEP));
}

void AnimatedPowerUpHud::dismiss() {
    off(ENTER_FRAME, this, &AnimatedPowerUpHud::pulse);
    // Frees the display before the shrink ends, so the callback holds the icon itself and not
    // current_.
    ImageScaled& icon = *std::exchange(current_, nullptr);
    c.tweens.killTweensOf(icon);
    c.tweens.to(*this, icon, EXIT_SECONDS).scale(0).ease(Ease::BackIn).onComplete([&icon] {
        icon.setVisible(false);
        icon.setAlpha(0);
    });
}

} // namespace qv
