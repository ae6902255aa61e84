/*
 * Builds a frame clip from the animation content and plays it through the engine's scheduler. A
 * missing animation leaves `clip_` null, and the calls that would steer the clip then do nothing.
 */
#include "view/elements/FrameClipAnim.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAnimations.h"
#include "engine/Engine.h"
#include "platform/display/FrameClip.h"

namespace qv {

FrameClipAnim::FrameClipAnim(Context& c, std::string_view animationId) : c_(c) {
    ContentAnimations& animations = *c.cnt->cntAnimations;
    const std::vector<Texture>* frames = animations.getVectForAnim(animationId);
    if (frames == nullptr) {
        return;
    }
    const AnimationEntry& entry = *animations.getById(animationId);
    const double atlasScale = animations.getAtlasScaleForAnim(animationId).value();
    // The factor lies between 0.85 and 1.15: at 20 frames per second, a draw of 0 gives 17.
    const double pace = entry.randomFps ? 1 + (c.random.next() - 0.5) * RANDOM_FPS_RANGE : 1;

    clip_ = add<FrameClip>(*frames, entry.fps * pace);
    clip_->setPosition(entry.x, entry.y);
    // Undoes the atlas scale, while the pivot is converted to texture pixels. At an atlas scale of
    // 0.5 the clip is doubled and a pivot of 40 becomes 20.
    clip_->setScale(1 / atlasScale);
    clip_->setPivot(entry.pX * atlasScale, entry.pY * atlasScale);
    w_ = width();
    h_ = height();
}

void FrameClipAnim::play() {
    if (clip_) {
        clip_->stop();
        c_.engine->animationScheduler.add(*clip_);
        clip_->play();
    }
}

void FrameClipAnim::stop() {
    if (clip_) {
        c_.engine->animationScheduler.remove(*clip_);
        clip_->stop();
    }
}

void FrameClipAnim::setLoopable(bool loop) {
    if (clip_) {
        clip_->setLoop(loop);
    }
}

void FrameClipAnim::setClipRotation(double radians) {
    if (clip_) {
        clip_->setRotation(radians);
    }
}

void FrameClipAnim::setVisible(bool visible) {
    shown_ = visible;
    Container::setVisible(visible);
}

void FrameClipAnim::updateClipping(const Rect& area) {
    // Goes to the base class so that `shown_` keeps the user's wish.
    Container::setVisible(shown_ && inSight(boxAround(position(), w_, h_), area));
}

} // namespace qv
