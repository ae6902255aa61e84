#pragma once

#include "platform/core/Units.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace qv {

/// What a soak has found, and how much of the game it has been through.
struct Report {
    /// Prints a fault with its circumstances the first time that it comes, and counts the others.
    void addFault(const std::string& fault, const std::string& circumstances);
    void print() const;
    double memoryGrowthPercent() const;
    bool isClean() const;

    Millis played = 0;
    int errors = 0;
    int stuck = 0;
    /// Heap bytes in use after the first tenth, and the most at any later stop.
    std::size_t settledBytes = 0;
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
