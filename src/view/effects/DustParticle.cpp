/*
 * Derives a puff's size, rotation and opacity from its age alone, so no state builds up between
 * poses. reinit sets the overall scale and colour before it starts play.
 */
#include "view/effects/DustParticle.h"

#include "app/Context.h"
#include "app/assets/Assets.h"

#include <cmath>

namespace qv {

DustParticle::DustParticle(Context& c)
    : Particle(c), image_(addCentred(TEXTURE)),
      atlasScale_(c.assets->getAtlasScaleForTexture(TEXTURE)),
      turn_(-c.random.between(0.3 * PI, 0.6 * PI)) {
    image_.setPivotY(image_.texture().height() * PIVOT_SHARE_OF_HEIGHT);
}

void DustParticle::reinit(double scale, double timeFactor, Rgb color) {
    setScale(scale);
    image_.setColor(color);
    play(timeFactor);
}

void DustParticle::pose(double age) {
    const double grown = phase(age, 0, 1, Ease::CubicOut);
    image_.setScale(std::lerp(START_SCALE, END_SCALE / atlasScale_, grown));
    image_.setRotation(turn_ * grown);
    // Fading begins at age 0.4 and takes the remaining 0.6.
    image_.setAlpha(1 - phase(age, FADE_START, 1 - FADE_START));
}

} // namespace qv
