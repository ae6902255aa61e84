/*
 * Raises dust under the runners and smoke at given places, all from one ring of puffs. `update`
 * polls both runners each frame: a `Stride` compares the animation's progress with the footfalls
 * of the current gait and so yields one puff and one sound per step. Landings arrive as an event
 * of the hero's state machine instead. Every effect ends in `puffAt`, so a burst of smoke can take
 * over puffs that are still showing dust.
 */
#include "view/effects/EffectsHeroDust.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "view/characters/HeroSubLayer.h"
#include "view/characters/NpcSubLayer.h"
#include "view/layers/GroundLayer.h"
#include "world/ground/BlockGroundElement.h"

#include <algorithm>

namespace qv {

bool EffectsHeroDust::Stride::enter(FSM::State next) {
    if (std::exchange(state, next) == next) {
        return false;
    }
    // A new state starts its own animation loop, so a mark left by the previous gait must not hide
    // its first footfall.
    lastStepAt = 0;
    return true;
}

// The mark moves only when a step is found. With footfalls at 0.22 and 0.72, progress 0.25 gives a
// step and sets the mark to 0.25; 0.5 gives none; 0.74 gives the second.
bool EffectsHeroDust::Stride::stepped(const Footfalls& footfalls, double progress) {
    // Progress behind the mark means that the loop has begun again, so both footfalls are open
    // once more.
    if (progress < lastStepAt) {
        lastStepAt = 0;
    }
    const bool due = std::ranges::any_of(
        footfalls, [&](double footfall) { return lastStepAt < footfall && footfall <= progress; });
    if (due) {
        lastStepAt = progress;
    }
    return due;
}

EffectsHeroDust::EffectsHeroDust(Context& c, GameStateContext& gsc, GroundLayer& ground)
    : c_(c), gsc_(gsc), ground_(ground), puffs_(c) {}

void EffectsHeroDust::init() {
    gsc_.hero->fsm->on(FSM::EVENT_VERTICAL_HIT, this, &EffectsHeroDust::onLanding);
    heroStride_ = {};
    womanStride_ = {};
    puffs_.init();
}

void EffectsHeroDust::update() {
    checkHeroStep();
    checkWomanStep();
}

void EffectsHeroDust::checkHeroStep() {
    const HeroState& hero = *gsc_.hero;
    if (!hero.isVisible) {
        return;
    }
    // `enter` has to stay on the left of the `&&`: it records the state on every visible frame.
    // Behind the jump test it would miss the other states, and a second jump would not count as
    // new.
    if (heroStride_.enter(hero.fsm->currentState) && hero.fsm->is(FSM::JUMPING)) {
        const Point foot = hero.downPoints.front();
        surfaceHitAt(foot.x, foot.y + TAKE_OFF_DEPTH, TAKE_OFF_SIZE);
    }
    const bool sprinting = hero.fsm->is(FSM::SUPER_RUNNING, FSM::ESCAPE_RUN);
    if ((sprinting || hero.fsm->is(FSM::RUNNING)) &&
        heroStride_.stepped(sprinting ? SUPERRUN_DUST_AT : RUN_DUST_AT,
                            ground_.heroSubLayer->heroView->getAnimationProgress())) {
        putStep(hero, 1, SoundsEnum::HeroStep);
    }
}

void EffectsHeroDust::checkWomanStep() {
    const NpcView& view = *ground_.npcSubLayer->primaryNpcView;
    if (!view.visible()) {
        return;
    }
    const CharacterState& woman = *gsc_.npcs->primaryNpc;
    // The result is not needed here; the call is made to reset the mark when her state changes.
    womanStride_.enter(woman.fsm->currentState);
    if (woman.fsm->is(FSM::RUNNING) &&
        womanStride_.stepped(PNPC_RUN_DUST_AT, view.getAnimationProgress())) {
        putStep(woman, WOMAN_STEP_SIZE, SoundsEnum::BabaStep);
    }
}

void EffectsHeroDust::putStep(const CharacterState& runner, double size, const SoundName& sound) {
    const Point foot = runner.downPoints.front();
    puffAt(foot.x + STEP_OFFSET.x, foot.y + STEP_OFFSET.y).reinit(size, size);
    c_.s->p(sound);
}

void EffectsHeroDust::onLanding(const Element* element) {
    const Point foot = gsc_.hero->downPoints.front();
    surfaceHitAt(foot.x, foot.y);
    // The cast gives null for a null element as well as for any other kind, and both then get the
    // platform sound.
    const bool onGround = dynamic_cast<const BlockGroundElement*>(element) != nullptr;
    c_.s->p(onGround ? SoundsEnum::HeroHitsGround : SoundsEnum::HeroHitsPlatform);
}

// Three overlapping puffs make one cloud. `scale` multiplies only their sizes: at 1.5 they become
// 1.5, 2.55 and 1.8.
void EffectsHeroDust::surfaceHitAt(double x, double y, double scale) {
    puffAt(x - 40, y + 5).reinit(scale, 0.5);
    puffAt(x + 40, y).reinit(1.7 * scale, 0.7);
    puffAt(x, y + 10).reinit(1.2 * scale, 1);
}

void EffectsHeroDust::putGreenGrenadeSmogAt(double x, double y) {
    for (int puffs = 0; puffs < 2; ++puffs) {
        DustParticle& puff = puffAround(x, y);
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open; this way the size is always drawn before the second value.
        const double scale = c_.random.between(1.5, 2.5);
        puff.reinit(scale, c_.random.between(1.5, 2.2), GREEN_SMOKE);
    }
}

void EffectsHeroDust::putDarkSmogAt(double x, double y, bool big) {
    const double chanceOfAnother = big ? 0.5 : 0.2;
    // At least one puff appears, and each further one depends on a fresh draw. The cap equals the
    // ring's size, so one call cannot take over its own puffs.
    for (std::size_t puffs = 0; puffs < POOL_NUM; ++puffs) {
        DustParticle& puff = puffAround(x, y);
        const double scale = c_.random.between(0.2, 1.2);
        puff.reinit(scale, c_.random.between(1.2, 4.2), DARK_SMOKE);
        if (c_.random.next() >= chanceOfAnother) {
            return;
        }
    }
}

DustParticle& EffectsHeroDust::puffAt(double x, double y) {
    return puffs_.put(*ground_.effectsLayer, x, y);
}

DustParticle& EffectsHeroDust::puffAround(double x, double y) {
    // The spread reaches 65 up but only 35 down, so smoke sits mostly above the point. Braces
    // evaluate from left to right, which fixes the order of the draws.
    const Point offset{c_.random.between(35, -35), c_.random.between(35, -65)};
    return puffAt(x + offset.x, y + offset.y);
}

} // namespace qv
