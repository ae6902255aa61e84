/*
 * Drives a particle's life with one tween that calls `pose` and finally hides it.
 */
#include "view/effects/Particle.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "engine/Engine.h"

namespace qv {

Particle::Particle(Context& c)
    : c_(c), life_(c.tweens.over(*this, 1)
                       .value(0, 1, [this](double share) { pose(share * until_); })
                       .ease(Ease::Linear)
                       .onComplete([this] { setVisible(false); })) {
    clean();
}

void Particle::clean() {
    life_.kill();
    setVisible(false);
}

void Particle::play(double timeFactor, double until) {
    until_ = until;
    // Shortening the duration along with the range keeps the pace: `until` 0.4 ends at age 0.4
    // after 0.4 of the full time.
    life_.duration(c_.engine->animationTimeDivider * timeFactor * until).restart();
    // Posed before it is shown, so the end of its last life never flashes up.
    pose(0);
    setVisible(true);
}

Image& Particle::addCentred(std::string_view texture) {
    const auto image = add<Image>(c_.assets->getScaledTexture(texture));
    image->centrePivot();
    return *image;
}

} // namespace qv
