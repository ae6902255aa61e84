/*
 * Puts the hero into a spin, shoots it upwards when a timer runs out, and then watches its state
 * to know when to end. The timer and the speed wobble share one owner, `spin_`, so cancelling that
 * stops both.
 */
#include "run/powerups/PowerUpTornado.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/PowerUpEntry.h"
#include "app/content/RunTuning.h"
#include "engine/EngineContext.h"
#include "platform/core/Numbers.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStats.h"
#include "run/hero/HeroState.h"
#include "run/ports/DustPort.h"
#include "run/ports/WorldViewPort.h"

namespace qv {

void PowerUpTornado::init() {
    PowerUp::init();
    report(AchievementTypes::USE_JAB_UP_X_TIMES);
    report(AchievementTypes::USE_TORNADO_X_TIMES);
    // A stopped hero gets no spin; `update` then ends the power-up if the hero is still stopped.
    if (hero().fsm->isStopped()) {
        return;
    }
    hero().fsm->currentState = FSM::TORNADO;
    c_.timers.after(spin_, atLevel(entry_.tornadoAnimDurInMs), [this] { shoot(); });
    c_.s->p(SoundsEnum::PowerTwister);
    startWobble();
}

void PowerUpTornado::startWobble() {
    const double topSpeed = atLevel(entry_.tornadoAnimVxInMs);
    const auto setSpeed = [this](double speed) {
        // The hero may be stopped in the middle of the spin, and the running tween must not set it
        // moving again.
        if (!hero().fsm->isStopped()) {
            hero().vx = speed;
        }
    };
    // With a top speed of 10 the hero drops to 1 at once, and the tween then swings it between 1
    // and 10.
    setSpeed(WOBBLE_LOW_SHARE * topSpeed);
    c_.tweens.over(spin_, WOBBLE_SECONDS)
        .value(WOBBLE_LOW_SHARE * topSpeed, topSpeed, setSpeed)
        .ease(Ease::CubicInOut)
        .repeat(WOBBLE_REPEATS)
        .yoyo();
}

void PowerUpTornado::update() {
    if (c_.random.next() < DUST_CHANCE_PER_STEP) {
        raiseDust();
    }
    const FSM& machine = *hero().fsm;
    // Before the shot only a stopped hero ends this. `TORNADO` is allowed after it because a
    // repeated `init` spins the hero again while `hasShot_` stays true.
    if (machine.isStopped() || (hasShot_ && !machine.is(FSM::TORNADO, FSM::GLIDING))) {
        end();
    }
}

void PowerUpTornado::shoot() {
    // Without this the wobble would go on overwriting the `vx` set below.
    spin_.cancelCallbacks();
    hasShot_ = true;
    HeroState& bullet = hero();
    if (bullet.fsm->isStopped()) {
        return;
    }
    // Must come before the state is overwritten, since the test reads the current state.
    if (bullet.fsm->currentState_isDizzy()) {
        bullet.endDazeState();
    }
    bullet.gravityRatio = atLevel(entry_.gravityRatio);
    bullet.vx = atLevel(entry_.vxShot);
    bullet.vy = atLevel(entry_.vyShot);
    bullet.fsm->currentState = FSM::BULLET;
    bullet.addEnergy(
        truncate(bullet.tuning.heroMaxEnergy * bullet.tuning.heroEnergyAfterTornadoMultiplier));
    c_.s->p(SoundsEnum::PowerTwisterShot);
    raiseDust();
    ++stats().twistersMade;
}

void PowerUpTornado::raiseDust() {
    const Point foot = hero().downPoints.front();
    ec_.worldViewPort->dust().surfaceHitAt(foot.x, foot.y);
}

} // namespace qv
