/*
 * Moves a particle leftwards on each frame by the time passed, along one of two paths drawn at
 * random in reinit, and spins it. The caller must set the position before reinit, which records
 * the starting height. updateClipping decides visibility, and move does nothing while the particle
 * is hidden.
 */
#include "view/effects/AirParticle.h"

#include "app/Context.h"
#include "engine/Engine.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

constexpr std::array AIR_TEXTURES{
    "par_dmuchawiec", "par_lisc1",  "par_lisc2",  "par_lisc3", "par_lisc4", "par_lisc5",
    "par_lisc6",      "par_pioro1", "par_pioro2", "par_pyl1",  "par_pyl2",  "par_pyl3",
    "par_pyl4",       "par_pyl5",   "par_wi1",    "par_wi2",   "par_wi3",   "par_wi4"};

} // namespace

// The texture is drawn once, so a reused particle keeps its look.
AirParticle::AirParticle(Context& c) : ImageScaled(c, c.random.pick(AIR_TEXTURES)), c_(c) {
    centrePivot();
    setVisible(false);
    on(ENTER_FRAME, this, &AirParticle::move);
}

void AirParticle::reinit(double size, double timeScale) {
    setNativeScale(size * PARTICLES_SCALE);
    timeScale_ = timeScale;
    lastMove_ = c_.now;
    phaseOffset_ = std::floor(c_.random.between(0, LONGEST_PHASE_OFFSET));
    yInit_ = y();
    looping_ = c_.random.next() < 0.5;
    verticalBias_ = c_.random.between(-1, 1);
    // Measured after the scale is set, for hasPassed and updateClipping to use.
    w_ = width();
    h_ = height();
}

void AirParticle::updateClipping(const Rect& area) {
    setVisible(inSight(boxAround(position(), w_, h_), area));
}

void AirParticle::move() {
    if (!visible()) {
        return;
    }
    // exchange stores the present time and returns the previous one, giving the time since the
    // last move.
    const auto passed = static_cast<double>(c_.now - std::exchange(lastMove_, c_.now));
    const double time = passed / c_.engine->animationTimeDivider / timeScale_;
    const double sway = (static_cast<double>(c_.now) + phaseOffset_) / SWAY_TIME / timeScale_;
    looping_ ? niceLoop(time, sway) : freeMove(time, sway);
    setRotation(rotation() + SPIN * time);
}

void AirParticle::niceLoop(double time, double sway) {
    // Pace runs from -0.2 to 1, and below zero the particle drifts back to the right.
    const double pace = std::sin(sway) * 0.6 + 0.4;
    // The lift is zero at pace 1 and greatest at -0.2: (-1.2) ^ 3 * 0.5 * 200 = -172.8 for a scale
    // of 0.5, which is upwards.
    setPosition(x() - SPEED * time * pace, yInit_ + std::pow(pace - 1, 3) * scaleX() * LOOP_HEIGHT);
}

void AirParticle::freeMove(double time, double sway) {
    // The factor stays between 0.6 and 1.4, so this path never turns back.
    const double step = SPEED * time * (std::cos(sway) * 0.4 + 1);
    setPosition(x() - step, y() - step * STEEPEST_DRIFT * verticalBias_);
}

} // namespace qv
