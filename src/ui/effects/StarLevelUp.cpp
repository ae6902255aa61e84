/*
 * Flies one reusable spark: animate clears the last flight, draws a new course and queues a
 * fade-in and a fade-out. The frame listener moves the spark from the moment it appears. Tweens
 * and listener share flight_, so vanish ends them together.
 */
#include "ui/effects/StarLevelUp.h"

#include "app/Context.h"
#include "platform/host/Renderer.h"
#include "ui/UiTexturesEnum.h"

#include <cmath>

namespace qv {

StarLevelUp::StarLevelUp(Context& c)
    : asset(std::make_shared<ImageScaled>(c, UiTexturesEnum::SPARK_LEVEL_UP)), c(c),
      fullAlpha_(OPACITY * c.random.between(MIN_ALPHA, 1)),
      fullScale_(c.random.between(MIN_SCALE, MAX_SCALE)) {
    asset->centrePivot();
    asset->setBlendMode(BlendMode::Add);
    asset->setVisible(false);
}

void StarLevelUp::animate(int colorIndex, double delaySeconds) {
    vanish();
    drawCourse();
    // Index 9 gives colour 1.
    asset->setColor(COLORS[static_cast<std::size_t>(colorIndex) % COLORS.size()]);
    asset->setAlpha(0);
    asset->setScale(0);
    c.tweens.to(flight_, *asset, FADE_IN_SECONDS)
        .delay(delaySeconds)
        .alpha(fullAlpha_)
        .scale(fullScale_ / asset->scaleAtlas)
        .onStart([this] { appear(); });
    // Both delays count from now. With a delay of 0.5 s and a life of 3 s, the fade-out starts at
    // 3.5 s and ends at 3.8 s.
    c.tweens.to(flight_, *asset, FADE_OUT_SECONDS)
        .delay(delaySeconds + c.random.between(SHORTEST_LIFE, LONGEST_LIFE))
        .alpha(0)
        .scale(FINAL_SCALE / asset->scaleAtlas)
        .onComplete([this] { vanish(); });
}

void StarLevelUp::drawCourse() {
    spin_ = c.random.between(-MAX_SPIN, MAX_SPIN);
    // The axes share one speed budget. An across of 5 leaves 15, of which 0.8 is 12; less the
    // lift, the vertical speed is 2 or -22.
    const double across = c.random.between(0, MAX_SPEED);
    speed_.x = across * randomSign();
    speed_.y = (MAX_SPEED - across) * VERTICAL_SHARE * randomSign() - LIFT;
    asset->setX(c.random.between(-START_SPREAD.x, START_SPREAD.x));
    asset->setY(c.random.between(-START_SPREAD.y, START_SPREAD.y));
}

double StarLevelUp::randomSign() {
    return c.random.next() > 0.5 ? 1 : -1;
}

void StarLevelUp::appear() {
    asset->setVisible(true);
    asset->on(Node::ENTER_FRAME, flight_, this, &StarLevelUp::move);
}

void StarLevelUp::move() {
    asset->setRotation(asset->rotation() + spin_);
    asset->setPosition(asset->x() + speed_.x, asset->y() + speed_.y);
    // Added after the move, so the first frame uses the speed as drawn.
    speed_.y += GRAVITY;
}

void StarLevelUp::vanish() {
    flight_.cancelCallbacks();
    asset->setVisible(false);
}

} // namespace qv
