/*
 * Lays a full bar over an empty one and clips it to a percentage that moves by one on each frame
 * event. `start` chooses the direction and `stop` ends both the frame steps and the blinking.
 */
#include "screens/shop/news/EnergyDemo.h"

#include "ui/ClippableImage.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

EnergyDemo::EnergyDemo(Context& c)
    : minEnergy_(add<ImageScaled>(c, UiTexturesEnum::HUD_ENERGY_BAR_BACK)),
      maxEnergySprite_(add<ClippableImage>(c, UiTexturesEnum::HUD_ENERGY_BAR)),
      energyBlink_(c, *maxEnergySprite_) {}

void EnergyDemo::start(bool draining) {
    // Keeps a restart from leaving the earlier step handler or blinking on.
    stop();
    draining_ = draining;
    percent_ = 0;
    showLevel();
    on(ENTER_FRAME, this, &EnergyDemo::step);
    if (!draining) {
        energyBlink_.play();
    }
}

void EnergyDemo::stop() {
    off(ENTER_FRAME, this, &EnergyDemo::step);
    energyBlink_.stop();
}

void EnergyDemo::step() {
    if (draining_) {
        // Draining starts from 0, so its first step jumps to 100.
        percent_ = percent_ <= 0 ? FULL_PERCENT : percent_ - 1;
    } else {
        percent_ = percent_ >= FULL_PERCENT ? 0 : percent_ + 1;
    }
    showLevel();
}

void EnergyDemo::showLevel() {
    maxEnergySprite_->setClipRect(
        Rect{0, 0, minEnergy_->width() * percent_ / FULL_PERCENT, minEnergy_->height()});
}

} // namespace qv
