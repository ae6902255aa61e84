/*
 * Reads the phases in two passes and builds, for each, a weighted list of the phases that may
 * follow. The first pass registers every accepted phase; the second turns successor ids into
 * pointers to the registered entries. Bad successors are logged and skipped one at a time, so the
 * rest of a list survives.
 */
#include "app/content/ContentWorldPhases.h"

#include "app/Console.h"
#include "app/content/ContentEntries.h"

namespace qv {

void ContentWorldPhases::onLoaded(const Json& root) {
    root["settings"].read("defaultPhase", settings.defaultPhase);
    if (!root.has("phases")) {
        Console::logError("ContentWorldPhases", "Json has no phases property!", filePath);
        return;
    }
    // The second pass waits for the first to end because a phase may name a successor that stands
    // later in the file. Duplicates are left out, so they cannot add successors to the phase that
    // holds the id.
    std::vector<Json> accepted;
    readEntries<PhaseEntry>(root["phases"], "ContentWorldPhases",
                            [&](const PhaseEntry& phase, const Json& item) {
                                if (phasesById.emplace(phase.id, phase).second) {
                                    accepted.push_back(item);
                                } else {
                                    Console::logError("Phase duplicated in content:", phase.id);
                                }
                            });
    for (const Json& item : accepted) {
        readSuccessors(item);
    }
}

void ContentWorldPhases::readSuccessors(const Json& phase) {
    const auto id = phase.get<std::string>("id");
    if (!phase.has("nextPhase")) {
        Console::logError("Phase has no nextPhase property.", id);
        return;
    }
    // Creates the list even if every successor is then rejected, so it can be empty; a phase
    // without nextPhase gets no list at all.
    auto& successors = phasesNextPPs[id];
    int weights = 0;
    for (const Json& item : phase["nextPhase"].items()) {
        const auto nextId = item.get<std::string>("id");
        const auto next = phasesById.find(nextId);
        if (next == phasesById.end()) {
            Console::logError("Got corrupted phaseId '" + nextId +
                                  "' in nextPhase list of phase named with id:",
                              id);
            continue;
        }
        // A negative weight counts as 0 and adds nothing. The check below subtracts instead of
        // adding, so a huge weight cannot overflow: after 600, a weight of 500 exceeds the
        // remaining 400 and is skipped, while a following 300 still fits.
        const int weight = std::max(item.get<int>("probPwr"), 0);
        // Each successor is repeated as often as its weight says.
        if (weight > MOST_SUCCESSOR_WEIGHTS - weights) {
            Console::logError("Got probPwr " + std::to_string(weight) + " for '" + nextId +
                                  "', past " + std::to_string(MOST_SUCCESSOR_WEIGHTS) +
                                  " in all, in nextPhase list of phase named with id:",
                              id);
            continue;
        }
        weights += weight;
        // Weights 3 for A and 1 for B give A, A, A, B, so an even pick takes A three times in
        // four. The pointers stay valid because a std::map does not move its entries when it
        // grows.
        successors.insert(successors.end(), weight, &next->second);
    }
}

} // namespace qv
