#pragma once

#include "run/GameStateContext.h"
#include "run/GameStats.h"

namespace qv {

class Context;
class EngineContext;
class GoldenEggShuffler;
class RunCredit;
struct WorldContent;

/// The root of the simulation: it makes every part of a run once, and prepares and steps them in a
/// fixed order.
class GameState final {
public:
    GameState(Context& context, EngineContext& engineContext);
    ~GameState();

    /// Prepares a run, with a new world seed.
    void init();
    /// One step; a larger `k` makes it shorter in simulation time.
    void update(double k);
    /// Gives the jabs that were not used back to the player.
    void finish();

    Context& c;
    EngineContext& ec;
    /// The current world's entry of worlds.json.
    WorldContent& world;
    GameStateContext gsc;
    GameStats stats;
    std::unique_ptr<GoldenEggShuffler> goldenEggDrawMachine;
    std::unique_ptr<RunCredit> credit;

private:
    void drawSeed();
};

} // namespace qv
