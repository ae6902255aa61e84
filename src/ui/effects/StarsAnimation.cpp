/*
 * Streams stars from one node to another out of a pool that grows on demand. A star passes through
 * launch, dive and land, where the end of one tween starts the next stage, and becomes free again
 * by being hidden. Launches, tweens and the final callback belong to flight_, so stop can cancel
 * them in one go.
 */
#include "ui/effects/StarsAnimation.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

StarsAnimation::StarsAnimation(Context& c) : c(c) {
    while (stars_.size() < MAX_STARS_NUM) {
        addStar();
    }
}

void StarsAnimation::animate(int count, Node& source, Node& target, Callback onLanded,
                             Callback onDone) {
    // Launches left from an earlier stream would otherwise use the new nodes and upset the new
    // count.
    stop();
    source_ = &source;
    target_ = &target;
    parent_ = source.parent();
    onLanded_ = std::move(onLanded);
    onDone_ = std::move(onDone);
    starsToArrive_ = count;
    // Each launch is timed from now, so that the stream keeps its pace at any frame rate.
    for (int i = 1; i < count; ++i) {
        // For a count of 3, one star leaves at once and the others after 0.1 s and 0.2 s.
        c.tweens.delayedCall(flight_, i * LAUNCH_GAP, [this] { launch(); });
    }
    if (count > 0) {
        launch();
    }
}

void StarsAnimation::stop() {
    flight_.cancelCallbacks();
    for (const Star& star : stars_) {
        star.image->setVisible(false);
    }
}

const StarsAnimation::Star& StarsAnimation::addStar() {
    auto image = std::make_shared<ImageScaled>(c, UiTexturesEnum::STAR_IMG);
    image->centrePivot();
    image->setVisible(false);
    // Spreads the first 15 stars evenly from 0 to 14/15; the sixteenth starts again at 0.
    const double lane = static_cast<double>(stars_.size() % MAX_STARS_NUM) / MAX_STARS_NUM;
    stars_.push_back({std::move(image), lane, c.random.next()});
    return stars_.back();
}

const StarsAnimation::Star& StarsAnimation::freeStar() {
    std::vector<const Star*> free;
    for (const Star& star : stars_) {
        if (!star.image->visible()) {
            free.push_back(&star);
        }
    }
    // With no star free the pool grows, which may move the stars in memory. References to them are
    // therefore short-lived, and the tween callbacks hold copies that share the same image.
    return free.empty() ? addStar() : *c.random.pick(free);
}

void StarsAnimation::launch() {
    const Star& star = freeStar();
    ImageScaled& image = *star.image;
    const Rect from = source_->bounds();
    parent_->addChild(star.image);
    image.setVisible(true);
    image.setPosition(from.x + from.width * ACROSS.at(star.lane),
                      from.y + from.height * DOWN.at(star.lane));
    image.setAlpha(LAUNCH_ALPHA);
    image.setNativeScale(LAUNCH_SCALE);
    // The star doubles its distance from the source's x while it rises to a share of the source's
    // y. From a source at 100, 500, a star at x 110 with an apex of 0.5 heads for 120, 250.
    c.tweens.to(flight_, image, STAGE_SECONDS)
        .x(by(image.x() - source_->x()))
        .y(source_->y() * APEX.at(star.apex))
        .alpha(1)
        .scale(1 / image.scaleAtlas)
        .ease(Ease::QuintOut)
        .onComplete([this, star] { dive(star); });
    c.s->p(SoundsEnum::UiExpStarJump);
}

void StarsAnimation::dive(const Star& star) {
    // Measured when the dive starts, in the coordinates of the parent that the stars fly in.
    const Rect to = target_->boundsIn(parent_);
    c.tweens.to(flight_, *star.image, STAGE_SECONDS)
        .x(to.x + to.width * ACROSS.at(star.lane))
        .y(to.y)
        .scale(LANDING_SCALE / star.image->scaleAtlas)
        .ease(Ease::CubicIn)
        .onComplete([this, star] { land(star); });
}

void StarsAnimation::land(const Star& star) {
    star.image->setVisible(false);
    // Queued before onLanded_ runs, so a stop made inside that callback cancels it too.
    if (--starsToArrive_ == 0 && onDone_) {
        c.tweens.delayedCall(flight_, DONE_DELAY, onDone_);
    }
    onLanded_();
}

} // namespace qv
