#pragma once

#include "platform/core/Units.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv {

/// What a soak has found, and how much of the game it has been through.
struct Report {
    /// Prints a fault with its circumstances the first time that it comes, and counts the others.
    void addFault(const std::string& fault, const std::string& circumstances);
    void print() const;
    /// What the heap would gain over the whole soak at the pace of its last half: the median of
    /// the rises from one stretch's floor to the next, so that what is built once, in the first
    /// half or at a few times later, is not counted, and what piles up all along is.
    double memoryGrowthPercent() const;
    bool isClean() const;

    Millis played = 0;
    int errors = 0;
    int stuck = 0;
    /// Of the long game, alone in the process: the least heap in use in each of its stretches,
    /// weighed every second of play, which leaves out what a run or a window holds for a while;
    /// and the most.
    std::vector<std::size_t> floorBytes;
    std::size_t peakBytes = 0;

    /// How often each thing was done or seen.
    std::map<std::string, long> counts;
    /// How often each kind of window opened; 0 for one that never did.
    std::map<std::string, long> windows;
    std::set<int> heroStates;
    std::set<int> powerUpsUsed;
    int longestRun = 0;
    std::map<std::string, int> faults;
};

} // namespace qv
