/*
 * Plays one whole run on a freshly booted rig and gathers its figures. The callback given to
 * `playTo` adds up after every frame what cannot be read off at the end, and the totals are copied
 * once the run is over.
 */
#include "support/players/Trial.h"

#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "support/GameRig.h"
#include "support/players/GroundTally.h"

#include <cmath>

namespace qv {

Trial Trial::play(const Skill& skill, int level, std::uint64_t seed, int goalMetres) {
    GameRig rig({.seed = seed});
    rig.boot(GameRig::veteran(level));
    rig.startRun();

    Trial trial{.closestCall = HUGE_VAL};
    const Owner listening;
    rig.ec().hudMediator->stateToWnd.listen(GameStateToWndMediator::GAME_OVER, listening,
                                            [&trial] { trial.gameOver = true; });
    const GameStateContext& gsc = rig.gsc();
    const GameStats& stats = gsc.gameState->stats;
    // A copy, while `stats` refers to the live counters; their difference is what the last frame
    // brought. Going from 12 coins to 15 in flight adds 3.
    RunCounters before = stats;
    GroundTally ground;
    trial.ending = RunPlayer(rig, skill, seed).playTo(goalMetres, [&] {
        if (gsc.hero->fsm->isFlying()) {
            trial.metresFlown += stats.realDistance - before.realDistance;
            trial.coinsInFlight += stats.coins - before.coins;
        }
        if (!gsc.npcs->primaryNpc->isAwaiting) {
            trial.closestCall = std::min(trial.closestCall, rig.player().npcToHeroDistance);
        }
        // Has to follow the sums above, which would otherwise add nothing.
        before = stats;
        ground.look(gsc);
    });
    // The hero stops before the game declares the run over, so frames go on until the listener has
    // heard it.
    if (gsc.hero->fsm->isStopped()) {
        rig.advanceUntil([&trial] { return trial.gameOver; });
    }
    trial.metres = stats.distance;
    trial.coins = stats.coins;
    trial.plainBlocks = ground.plainBlocks;
    trial.branches = ground.branches;
    trial.mud = ground.mud;
    trial.errors = static_cast<int>(rig.errors().size());
    return trial;
}

} // namespace qv
