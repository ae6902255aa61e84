#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

#include <array>

namespace qv {

class Context;
class Image;

/// A short-lived effect that is made once and started again and again. It hides itself at its end.
class Particle : public Container {
public:
    /// Stops and hides it.
    void clean();

protected:
    explicit Particle(Context& c);

    /// Lives for `timeFactor` times the run's animation divider, in seconds, so that it slows down
    /// with the run. `until` cuts the life short at a share of that.
    void play(double timeFactor, double until = 1);
    /// Shows the particle as it is at a share of its life.
    virtual void pose(double age) = 0;

    /// How far along the part of the life that starts at `from` and lasts `length` is, eased.
    static double phase(double age, double from, double length, Ease ease = Ease::Linear) {
        return applyEase(ease, (age - from) / length);
    }
    /// Adds a picture, centred on the origin and at the size it has in its atlas.
    Image& addCentred(std::string_view texture);

    Context& c_;

private:
    Tween life_;
    double until_ = 1;
};

/// A fixed stock of particles. A request always succeeds: it takes over the oldest.
template <class Kind, std::size_t SIZE>
class ParticleRing final {
public:
    explicit ParticleRing(Context& c) {
        for (auto& particle : particles_) {
            particle = std::make_shared<Kind>(c);
        }
    }

    /// Puts the next particle at a place on top of a layer.
    Kind& put(Container& layer, double x, double y) {
        index_ = (index_ + SIZE - 1) % SIZE;
        layer.addChild(particles_[index_]);
        particles_[index_]->setPosition(x, y);
        return *particles_[index_];
    }

    void init() {
        index_ = 0;
        for (const auto& particle : particles_) {
            particle->clean();
            particle->removeFromParent();
        }
    }

private:
    std::array<std::shared_ptr<Kind>, SIZE> particles_;
    std::size_t index_ = 0;
};

} // namespace qv
