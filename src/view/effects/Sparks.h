#pragma once

#include "view/effects/Particle.h"

#include <optional>

namespace qv {

/// A spark or a glow, started with a size, a pace and a direction: 0 is up, growing clockwise.
class SparkParticle : public Particle {
public:
    /// Without an angle it takes a random one.
    void reinit(double scale = 1, double timeFactor = 1, std::optional<double> angle = {});

protected:
    /// `lifeShare` is where in its time, after `timeMultiplier`, it has faded out.
    SparkParticle(Context& c, std::string_view texture, double timeMultiplier, double lifeShare);

    Image& image_;

private:
    const double timeMultiplier_;
    const double lifeShare_;
};

/// A spinning star that flies off a grabbed item.
class SparkCollectablesParticle final : public SparkParticle {
public:
    explicit SparkCollectablesParticle(Context& c);

private:
    void pose(double age) override;

    const double atlasScale_;
    const double flight_;
    double spin_;
};

/// The flash of a grabbed power-up.
class SparkGlowParticle final : public SparkParticle {
public:
    explicit SparkGlowParticle(Context& c);

private:
    void pose(double age) override;
};

/// A streak pushed away by a double jump.
class SparkDirectionalParticle final : public SparkParticle {
public:
    explicit SparkDirectionalParticle(Context& c);

private:
    void pose(double age) override;

    const double brightness_;
};

/// The cushion of air that a double jump pushes off.
class GlowOvalParticle final : public SparkParticle {
public:
    explicit GlowOvalParticle(Context& c);

private:
    void pose(double age) override;
};

} // namespace qv
