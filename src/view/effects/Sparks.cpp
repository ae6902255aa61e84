/*
 * Defines the sparks and glows as one picture inside a particle that carries direction and size.
 * `reinit` turns and scales the particle, while `pose` moves only the picture, so a negative y
 * always means outwards along the chosen angle. Each kind passes a life share that matches the age
 * at which its fade ends; change the two together.
 */
#include "view/effects/Sparks.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "platform/host/Renderer.h"
#include "ui/UiTexturesEnum.h"

#include <cmath>

// Each `pose` reads as the particle's choreography: from which value to which, over which part of
// its life.

namespace qv {

SparkParticle::SparkParticle(Context& c, std::string_view texture, double timeMultiplier,
                             double lifeShare)
    : Particle(c), image_(addCentred(texture)), timeMultiplier_(timeMultiplier),
      lifeShare_(lifeShare) {}

void SparkParticle::reinit(double scale, double timeFactor, std::optional<double> angle) {
    setRotation(angle ? *angle : c_.random.between(0, PI));
    setScale(scale);
    // The two factors multiply: a streak with 1.7 and 0.6 lasts 1.02 times the animation divider
    // at time factor 1.
    play(timeFactor * timeMultiplier_, lifeShare_);
}

SparkCollectablesParticle::SparkCollectablesParticle(Context& c)
    : SparkParticle(c, UiTexturesEnum::SPARK_GRABBED, 1, 0.8),
      atlasScale_(c.assets->getAtlasScaleForTexture(UiTexturesEnum::SPARK_GRABBED)),
      flight_(c.random.between(330, 230)), spin_(c.random.between(PI, 2 * PI)) {
    // Distance and spin are drawn once, so a star keeps them for every burst; the variety comes
    // from the many stars in the ring.
    spin_ *= c.random.next() < 0.5 ? -1 : 1;
    image_.setBlendMode(BlendMode::Add);
}

void SparkCollectablesParticle::pose(double age) {
    const double flown = phase(age, 0, 0.6, Ease::SineOut);
    // Dividing by the atlas scale makes the size on screen independent of the resolution of the
    // texture.
    image_.setScale(std::lerp(0.5, 1.3, flown) / atlasScale_);
    image_.setY(-flight_ * flown);
    image_.setRotation(spin_ * flown);
    // The flight is over at age 0.6, while the fade runs from 0.4 to 0.8, so the star ends its
    // fade standing still.
    image_.setAlpha(std::lerp(0.5, 0.0, phase(age, 0.4, 0.4)));
}

SparkGlowParticle::SparkGlowParticle(Context& c) : SparkParticle(c, "par_glow_blurred", 1, 0.4) {}

void SparkGlowParticle::pose(double age) {
    image_.setScale(std::lerp(0.3, 1.5, phase(age, 0, 0.4, Ease::SineInOut)));
    image_.setAlpha(1 - phase(age, 0, 0.4, Ease::SineIn));
}

SparkDirectionalParticle::SparkDirectionalParticle(Context& c)
    : SparkParticle(c, "par_ray", 1.7, 0.6), brightness_(c.random.between(0.6, 1)) {
    // The ray is drawn lying down.
    image_.setRotation(-PI / 2);
}

void SparkDirectionalParticle::pose(double age) {
    const double flown = phase(age, 0, 0.6, Ease::SineOut);
    image_.setScaleX(std::lerp(1.8, 1.5, flown));
    // Reads the x scale set just above, so the order matters: 1.8 gives 3.96 and 1.5 gives 3.3.
    image_.setScaleY(image_.scaleX() * 2.2);
    image_.setY(-170 * flown);
    // Full brightness holds until age 0.2; at 0.4 half of it is left.
    image_.setAlpha(brightness_ * (1 - phase(age, 0.2, 0.4)));
}

GlowOvalParticle::GlowOvalParticle(Context& c) : SparkParticle(c, "par_glow_oval", 1.4, 0.6) {}

void GlowOvalParticle::pose(double age) {
    image_.setScale(std::lerp(0.6, 1.3, phase(age, 0, 0.6, Ease::SineInOut)));
    image_.setAlpha(1 - phase(age, 0, 0.6, Ease::SineOut));
}

} // namespace qv
