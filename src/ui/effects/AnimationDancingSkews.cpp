/*
 * Runs two motions side by side on one node: an endless skew to and fro, and a pair of height
 * tweens that restart each other. Each of the pair lasts half a swing, so a swing of 1 s holds one
 * squash and one stretch of 0.5 s.
 */
#include "ui/effects/AnimationDancingSkews.h"

#include "app/Context.h"

namespace qv {

AnimationDancingSkews::AnimationDancingSkews(Context& c, Node& displayObject, double seconds,
                                             double squash, double skewDegrees) {
    const double swing = seconds > 0 ? seconds : c.random.between(SHORTEST_SWING, LONGEST_SWING);
    const double skew = skewDegrees * RADIANS_PER_DEGREE;
    displayObject.setSkewX(skew);
    sway_ = c.tweens.to(*this, displayObject, swing)
                .skewX(-skew)
                .ease(Ease::CubicInOut)
                .yoyo()
                .repeat(Tween::FOREVER);

    // The node's present height scale is the low end: from 1, a squash of 1.1 moves it between 1.1
    // and 1.
    const double low = displayObject.scaleY();
    const double high = low * squash;
    const auto resize = [&displayObject](double scale) { displayObject.setScaleY(scale); };
    resize(high);
    squash_ = c.tweens.to(*this, displayObject, swing / 2)
                  .value(high, low, resize)
                  .ease(Ease::SineOut)
                  .onComplete([this] { stretch_.restart(); });
    stretch_ = c.tweens.to(*this, displayObject, swing / 2)
                   .value(low, high, resize)
                   .ease(Ease::Linear)
                   .onComplete([this] { squash_.restart(); })
                   .paused();
}

void AnimationDancingSkews::play() {
    // Stretch and squash set the same scale, so a stretch under way must not run on beside the new
    // squash.
    stretch_.pause();
    sway_.restart();
    squash_.restart();
}

void AnimationDancingSkews::stop() {
    sway_.pause();
    squash_.pause();
    stretch_.pause();
}

} // namespace qv
