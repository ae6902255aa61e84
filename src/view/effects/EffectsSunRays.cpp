/*
 * Creates six additive light rays once and hangs them in a row at each `init`. A timer then looks
 * from time to time for rays behind the left edge, detaches them and pauses their pulse. It is
 * renewed only while a ray remains ahead, so the checks end by themselves.
 */
#include "view/effects/EffectsSunRays.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "platform/host/Renderer.h"
#include "view/layers/GroundLayer.h"

namespace qv {

EffectsSunRays::EffectsSunRays(Context& c, GroundLayer& ground) : c_(c), ground_(ground) {
    for (Ray& ray : rays_) {
        ray = makeRay();
    }
}

EffectsSunRays::Ray EffectsSunRays::makeRay() {
    const auto image = std::make_shared<Image>(c_.assets->getScaledTexture("par_ray"));
    image->setBlendMode(BlendMode::Add);
    // Set before the random stretch, so the pivot is taken from the picture's initial size.
    image->setPivot(image->width() * PIVOT_SHARE_OF_LENGTH, image->height() / 2);
    image->setWidth(c_.random.between(2300, 2800));
    image->setHeight(c_.random.between(50, 170));
    image->setAlpha(c_.random.between(0.02, 0.17));
    return {image, c_.tweens.to(*this, *image, c_.random.between(1.5, 3.5))
                       .alpha(by(PULSE))
                       .ease(Ease::CubicInOut)
                       .yoyo()
                       .repeat(Tween::FOREVER)};
}

void EffectsSunRays::init() {
    double x = ground_.leftEdge() + FIRST_X;
    for (const Ray& ray : rays_) {
        ground_.frontLayer->addChild(ray.image);
        ray.image->setRotation(-PI * c_.random.between(0.3, 0.31));
        // Subtracting the layer's own y cancels its vertical offset. The sixth ray stands 1950 to
        // 1980 from the left edge.
        ray.image->setPosition(x + c_.random.between(0, SPACING / 2),
                               -ground_.y() - HEIGHT_ABOVE_ORIGIN);
        ray.pulse.restart();
        // A random starting point keeps the rays from pulsing in unison.
        ray.pulse.seek(c_.random.next());
        x += SPACING;
    }
    checkAfter(FIRST_CHECK);
}

void EffectsSunRays::checkAfter(Millis delay) {
    // `removePassed` may ask for a new check once per remaining ray; cancelling the earlier
    // request leaves a single timer.
    c_.timers.cancel(check_);
    check_ = c_.timers.after(*this, delay, [this] { removePassed(); });
}

void EffectsSunRays::removePassed() {
    for (const Ray& ray : rays_) {
        if (ground_.leftEdge() > ray.image->x()) {
            ray.image->removeFromParent();
            ray.pulse.pause();
        } else if (ray.image->parent() != nullptr) {
            checkAfter(LATER_CHECKS);
        }
    }
}

} // namespace qv
