#pragma once

#include "support/players/RunPlayer.h"

namespace qv {

/// How one run of a scripted player went.
struct Trial {
    /// Boots a game at `level` with an empty purse, and plays one run to `goalMetres` at most.
    static Trial play(const Skill& skill, int level, std::uint64_t seed, int goalMetres);

    RunPlayer::Ending ending = RunPlayer::Ending::Stuck;
    /// The run was lost, and the game went on to declare it over.
    bool gameOver = false;
    int metres = 0;
    int coins = 0;
    double metresFlown = 0;
    int coinsInFlight = 0;
    /// The woman's least distance after her head start, in pixels.
    double closestCall = 0;
    /// What the hero passed on plain ground.
    int plainBlocks = 0;
    int branches = 0;
    int mud = 0;
    int errors = 0;
};

} // namespace qv
