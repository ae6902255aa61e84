/*
 * Carries a run from phase to phase: init() enters the default one, process() counts plain blocks
 * against its length, and enter() pushes its densities and weights into the generators. Those
 * generators hold the settings themselves, so a phase stays in force until the next enter()
 * overwrites it. The current phase is a pointer into the content's tables, which must stay in
 * place while a run uses them.
 */
#include "world/WorldPhases.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentWorldPhases.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/ports/SceneryPort.h"
#include "run/ports/WorldViewPort.h"
#include "run/pursuers/NpcCollection.h"
#include "world/ElementsGeneratorProxy.h"
#include "world/ground/Blocks.h"
#include "world/ground/Modules.h"
#include "world/items/Collectables.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

namespace {

// The factor goes first because a row of the list must win over it. With a block default of 100, a
// factor of 0.5 and a row of 30, the block ends at 30.
template <class Generator, class Id>
void applyPhaseWeights(Generator& generator, const PhaseWeights<Id>& weights) {
    if (weights.all) {
        generator.modifyAllPPsBy(*weights.all);
    } else {
        generator.restorePPsToDefault();
    }
    for (const auto& [id, value] : weights.list) {
        generator.modifyPPfor(id, value);
    }
}

} // namespace

WorldPhases::WorldPhases(Context& c, GameStateContext& gsc)
    : gsc_(gsc), content_(*c.cnt->cntWorldPhases), generator_(c.random) {}

void WorldPhases::init() {
    // Otherwise a run that ended in the default phase would make enter() return early and keep the
    // old counter.
    currentPhase_ = nullptr;
    generator_.init(gsc_.gameState->world.seed + SEED_OFFSET);
    const auto first = content_.phasesById.find(content_.settings.defaultPhase);
    if (first == content_.phasesById.end()) {
        Console::logError("Can't find the default phase:", content_.settings.defaultPhase);
        return;
    }
    enter(first->second);
}

void WorldPhases::process(const BlockGroundElement& /*block*/) {
    // The counter rises before the test, so a phase of length 3 lets three blocks pass and draws
    // on the fourth. Drawing the current phase again resets nothing, so the next block draws once
    // more.
    if (!currentPhase_ || ++lengthCounter_ <= currentPhaseLength_) {
        return;
    }
    // A phase without successors, which the reader has reported, lasts for the rest of the run.
    const auto successors = content_.phasesNextPPs.find(currentPhase_->id);
    if (successors != content_.phasesNextPPs.end() && !successors->second.empty()) {
        enter(*generator_.pick(successors->second));
    }
}

void WorldPhases::enter(const PhaseEntry& phase) {
    if (&phase == currentPhase_) {
        return;
    }
    currentPhase_ = &phase;
    currentPhaseLength_ = phase.length + phase.lengthAddRand;
    lengthCounter_ = 0;
    // The default phase first restores everything and then lays its own densities, if it has some,
    // on top; the order matters.
    if (!phase.density || phase.id == content_.settings.defaultPhase) {
        restoreDensities();
    }
    if (phase.density) {
        setDensities(*phase.density);
    }
    setWeights(phase);
}

SceneryPort& WorldPhases::scenery() const {
    return gsc_.gameState->ec.worldViewPort->scenery();
}

void WorldPhases::restoreDensities() {
    gsc_.elementsGeneratorProxy->setDefaultDensities();
    gsc_.blocks->modules->setDensity();
    scenery().setDensity(NOT_A_NUMBER);
    gsc_.collectables->setSerieDensity();
    gsc_.npcs->restoreDefaultChances();
}

void WorldPhases::setDensities(const PhaseDensity& density) {
    gsc_.elementsGeneratorProxy->setDensities(density.coll, density.obst, density.plat);
    gsc_.blocks->modules->setDensity(density.modu);
    scenery().setDensity(density.deco);
    gsc_.collectables->setSerieDensity(density.cols);
    gsc_.npcs->setChances(density.npcRun, density.npcBush);
}

// Each set starts again from its defaults, so nothing of the last phase stays behind.
void WorldPhases::setWeights(const PhaseEntry& phase) {
    applyPhaseWeights(*gsc_.blocks, phase.blocks);
    applyPhaseWeights(*gsc_.obstacles, phase.obstacles);
    applyPhaseWeights(scenery(), phase.decos);
}

} // namespace qv
