/*
 * Blinks a node by tweening the strength of one brightness filter, which stays the same object
 * throughout. The tween is built paused, and play and stop switch the filter together with it.
 */
#include "ui/effects/AnimationBlinking.h"

#include "app/Context.h"
#include "platform/display/ColorMatrixFilter.h"

namespace qv {

AnimationBlinking::AnimationBlinking(Context& c, Node& displayObject, double timeScale,
                                     double brightnessStrength, int repeatTimes)
    : node_(displayObject), filter_(std::make_shared<ColorMatrixFilter>()) {
    node_.setFilter(filter_);
    const auto brighten = [this](double amount) {
        // Cleared first, so that an amount does not build on the one before.
        filter_->reset();
        filter_->adjustBrightness(amount);
    };
    blink_ = c.tweens.to(*this, node_, RUN_SECONDS * timeScale)
                 .value(0, brightnessStrength, brighten)
                 .ease(Ease::CubicInOut)
                 .yoyo()
                 .repeat(repeatTimes)
                 .paused();
}

void AnimationBlinking::play() {
    // Attached again because stop takes it off.
    node_.setFilter(filter_);
    blink_.restart();
    playing = true;
}

void AnimationBlinking::stop() {
    blink_.pause();
    node_.setFilter(nullptr);
    playing = false;
}

} // namespace qv
