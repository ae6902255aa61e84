/*
 * Turns one phase into a PhaseEntry: its length, its chances and three sets of draw weights. All
 * three sets pass through one helper that works with text ids, and the block ids are then
 * converted to numbers. A phase without `types` keeps three empty sets.
 */
#include "app/content/PhaseEntry.h"

#include "app/content/ContentKeys.h"

namespace qv {

namespace {

PhaseWeights<std::string> readPhaseWeights(const Json& types, std::string_view set) {
    PhaseWeights<std::string> weights;
    // A set that the phase does not name comes back empty, so it restores the default weights
    // instead of keeping those of the phase before.
    if (types.has(set)) {
        types[set].read("all", weights.all);
        types[set].readIfPresent("list", weights.list);
    }
    return weights;
}

} // namespace

// An absent key leaves NaN, so a chance set to 0 can be told from one that the phase does not set.
PhaseDensity PhaseDensity::fromJson(const Json& json) {
    PhaseDensity density;
    json.readIfPresent("coll", density.coll);
    json.readIfPresent("obst", density.obst);
    json.readIfPresent("plat", density.plat);
    json.readIfPresent("deco", density.deco);
    json.readIfPresent("modu", density.modu);
    json.readIfPresent("cols", density.cols);
    json.readIfPresent("npcRun", density.npcRun);
    json.readIfPresent("npcBush", density.npcBush);
    return density;
}

PhaseEntry PhaseEntry::fromJson(const Json& json) {
    PhaseEntry phase;
    json.read("id", phase.id);
    json.read("length", phase.length);
    json.readIfPresent("lengthAddRand", phase.lengthAddRand);
    json.read("density", phase.density);
    if (json.has("types")) {
        const Json types = json["types"];
        const PhaseWeights<std::string> blocks = readPhaseWeights(types, "blocks");
        phase.blocks.all = blocks.all;
        // A key "12" that converts to 12, with weight 3, becomes list[12] = 3. If two keys give
        // the same number, the later one in text order wins.
        for (const auto& [id, weight] : blocks.list) {
            phase.blocks.list[numericId(id, types)] = weight;
        }
        phase.obstacles = readPhaseWeights(types, "obstacles");
        phase.decos = readPhaseWeights(types, "decos");
    }
    return phase;
}

} // namespace qv
