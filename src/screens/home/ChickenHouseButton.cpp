/*
 * Draws a button that breathes by scaling, and that glows, carries a mark and shakes while
 * something is to be noticed. The shaking is a loop of two halves: a timed check starts the wobble
 * if the mark is visible, and the wobble arms the next check when it ends. start sets this loop
 * and the breathing going, and stop ends both along with the flicker of the glow.
 */
#include "screens/home/ChickenHouseButton.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/DefaultValues.h"
#include "platform/host/Renderer.h"
#include "ui/UiTexturesEnum.h"
#include "ui/effects/Oscillations.h"

namespace qv {

ChickenHouseButton::ChickenHouseButton(Context& context, Callback onTap)
    : CommonButton(context, std::move(onTap), UiTexturesEnum::CHICKEN_HOUSE) {
    const auto glow = std::make_shared<ImageScaled>(c, UiTexturesEnum::FIREPLACE_IMG);
    glow->setNativeScale(GLOW_SCALE);
    glow->centrePivot();
    glow->setBlendMode(BlendMode::Add);
    glow->setTouchable(false);
    // At index 0 the glow lies behind the house picture.
    addChildAt(glow, 0);
    fireplace_ = glow;

    const Rect house = image->bounds();
    indicator_ = add<ImageScaled>(c, UiTexturesEnum::CHICKEN_HOUSE_INDICATOR_IMG);
    // The pivot is the lower left corner, so the position below says where the mark's foot stands:
    // 15% of the house's width in and 25% of its height down.
    indicator_->setPivot(0, indicator_->localBounds().height);
    indicator_->setPosition(house.x + INDICATOR_INSET * house.width,
                            house.y + INDICATOR_SINK * house.height);
    clearIndicator();

    tweenScale_ = c.tweens.to(*this, *this, BREATH_SECONDS)
                      .value(INHALED, EXHALED, [this](double scale) { setScale(scale); })
                      .ease(Ease::SineInOut)
                      .yoyo()
                      .repeat(Tween::FOREVER)
                      .paused();
}

void ChickenHouseButton::start() {
    checkAfter(FIRST_CHECK_DELAY);
    setScale(INHALED);
    setRotation(0);
    breathe();
}

void ChickenHouseButton::stop() {
    // The angle and the scale stay as they are here; start resets both.
    off(ENTER_FRAME, this, &ChickenHouseButton::wobble);
    stopFlicker();
    pendingCheck_.cancelCallbacks();
    holdBreath();
}

void ChickenHouseButton::showIndicator() {
    indicator_->setVisible(true);
    fireplace_->setVisible(true);
    on(ENTER_FRAME, this, &ChickenHouseButton::flicker);
}

void ChickenHouseButton::clearIndicator() {
    indicator_->setVisible(false);
    fireplace_->setVisible(false);
    stopFlicker();
}

void ChickenHouseButton::flicker() {
    const double step = decreasingAlphaFireplace_ ? -FLICKER_STEP : FLICKER_STEP;
    fireplace_->setAlpha(fireplace_->alpha() + step);
    // The direction turns after the step has been taken, so the glow can dip just below 0.8. At
    // 0.005 a frame, one way takes about 40 frames.
    if (fireplace_->alpha() < FLICKER_FLOOR) {
        decreasingAlphaFireplace_ = false;
    } else if (fireplace_->alpha() >= 1) {
        decreasingAlphaFireplace_ = true;
    }
}

void ChickenHouseButton::stopFlicker() {
    off(ENTER_FRAME, this, &ChickenHouseButton::flicker);
    // Full alpha and a falling direction go together: the next flicker then begins by dimming from
    // full light.
    fireplace_->setAlpha(1);
    decreasingAlphaFireplace_ = true;
}

void ChickenHouseButton::checkAfter(Millis delay) {
    // Dropping the earlier check keeps a single one pending, even if start is called twice.
    pendingCheck_.cancelCallbacks();
    c.timers.after(pendingCheck_, delay, [this] {
        // If the mark is hidden when the delay ends, no further check is armed until start runs
        // again.
        if (indicator_->visible()) {
            wobbleStart_ = c.clock.millis();
            c.s->p(SoundsEnum::UiHudWatchOutAlert);
            on(ENTER_FRAME, this, &ChickenHouseButton::wobble);
        }
    });
}

void ChickenHouseButton::wobble() {
    const Millis now = c.clock.millis();
    const Millis duration = c.defaults().chickenHouseBtnAnimationDuration;
    if (const Millis elapsed = now - wobbleStart_; elapsed < duration) {
        setRotation(shakeAngle(now, elapsed, duration));
        return;
    }
    off(ENTER_FRAME, this, &ChickenHouseButton::wobble);
    // The last shake angle can be anything, so the house is set upright before it rests.
    setRotation(0);
    checkAfter(WOBBLE_REST);
}

} // namespace qv
