/*
 * Keeps a fixed stock of particles moving between pool_ and flying_, so none are made after
 * construction. init calls all of them back; update places a starting batch once, then at random
 * intervals collects those that have passed the left edge and may send in a new one from beyond
 * the right.
 */
#include "view/effects/EffectsAirParticles.h"

#include "app/Context.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"

#include <limits>

namespace qv {

EffectsAirParticles::EffectsAirParticles(Context& c, const WorldContent& world, Container& airLayer)
    : c_(c), world_(world), airLayer_(airLayer) {
    // The two lists together hold POOL_NUM particles, so flying_ never has to grow past this.
    flying_.reserve(POOL_NUM);
    while (pool_.size() < POOL_NUM) {
        pool_.push_back(std::make_shared<AirParticle>(c));
    }
}

void EffectsAirParticles::init() {
    // Any finite position lies left of infinity, so every flying particle goes back to the pool.
    clearPassed(std::numeric_limits<double>::infinity());
    scheduleNext();
}

void EffectsAirParticles::update(const Rect& area) {
    // exchange sets the flag and returns its old value, so the batch is placed only while the flag
    // was still unset.
    if (!std::exchange(started_, true)) {
        placeStartParticles(area);
    }
    if (c_.now <= nextParticleAt_) {
        return;
    }
    clearPassed(area.left());
    // The density works as a chance for each interval: 0.3 sends a particle about three times in
    // ten, and the next try is scheduled either way.
    if (c_.random.next() < world_.airParticlesDensity) {
        // The height may fall a quarter outside the area: 800 high gives -200 to 1000 from its
        // top.
        place({area.right() + BEYOND_EDGE,
               area.top() + area.height * c_.random.between(-0.25, 1.25)});
    }
    scheduleNext();
}

void EffectsAirParticles::placeStartParticles(const Rect& area) {
    for (int i = 0; i < START_PARTICLES; ++i) {
        // With a stage 1280 wide, these start 1280 to 2560 right of the area's left edge.
        place({area.left() + c_.layouts->stageWidth() * c_.random.between(1, 2),
               area.top() + c_.layouts->stageHeight() * c_.random.next()});
    }
}

void EffectsAirParticles::clearPassed(double leftEdge) {
    std::erase_if(flying_, [&](const std::shared_ptr<AirParticle>& particle) {
        const bool passed = particle->hasPassed(leftEdge);
        if (passed) {
            particle->removeFromParent();
            // The pool takes its own shared pointer before the erasure drops this one, so the
            // particle survives.
            pool_.push_back(particle);
        }
        return passed;
    });
}

void EffectsAirParticles::place(Point at) {
    // With all particles in flight, the request is dropped.
    if (pool_.empty()) {
        return;
    }
    const auto& particle = flying_.emplace_back(std::move(pool_.back()));
    pool_.pop_back();
    // Must come before reinit, which takes the current y as the base of the looping path.
    particle->setPosition(at.x, at.y);
    const double size = world_.airParticlesSize * c_.random.between(0.8, 1.5);
    particle->reinit(size, world_.airParticlesTimeScale * c_.random.between(0.8, 1.8));
    airLayer_.addChild(particle);
}

void EffectsAirParticles::scheduleNext() {
    nextParticleAt_ = c_.now + static_cast<Millis>(c_.random.between(SHORTEST_GAP, LONGEST_GAP));
}

} // namespace qv
