#pragma once

#include "platform/core/Numbers.h"

#include <map>
#include <optional>
#include <string>

namespace qv {

class Json;

/// The chances that a phase sets; NaN leaves one at the world's own.
struct PhaseDensity {
    static PhaseDensity fromJson(const Json& json);

    // Per slot: collectables, obstacles, platforms and scenery.
    double coll = NOT_A_NUMBER;
    double obst = NOT_A_NUMBER;
    double plat = NOT_A_NUMBER;
    double deco = NOT_A_NUMBER;
    /// That a module comes in place of a block.
    double modu = NOT_A_NUMBER;
    /// That a coin series comes in place of an item.
    double cols = NOT_A_NUMBER;
    double npcRun = NOT_A_NUMBER;
    double npcBush = NOT_A_NUMBER;
};

/// How a phase changes one set of draw weights; an empty one restores them.
template <class Id>
struct PhaseWeights {
    /// A factor for every default weight.
    std::optional<double> all;
    std::map<Id, double> list;
};

/// One phase of worldPhases.json.
struct PhaseEntry {
    static PhaseEntry fromJson(const Json& json);

    std::string id;
    // It governs one plain block more than the sum of these two.
    int length = 0;
    int lengthAddRand = 0;
    std::optional<PhaseDensity> density;
    /// Here the list gives the weights themselves; in the other two it gives factors.
    PhaseWeights<int> blocks;
    PhaseWeights<std::string> obstacles;
    PhaseWeights<std::string> decos;
};

} // namespace qv
