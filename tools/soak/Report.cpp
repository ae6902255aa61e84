/*
 * Tallies what a soak comes across and turns it into a printed summary and a verdict. Faults go to
 * stderr as they first come; the other figures are filled in from outside. Summary and verdict
 * both work out the memory growth from floorBytes, so they hold for the whole soak only after its
 * last floor is in.
 */
#include "soak/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qv {
namespace {

// What is built once is not in the figure, so it needs no room for it.
constexpr double MOST_GROWTH_PERCENT = 2.5;
// In a shorter soak the pools are still filling in the last half.
constexpr Millis SHORTEST_TO_JUDGE_MEMORY = 300 * 60'000;
constexpr std::size_t FEWEST_STRETCHES = 4;
constexpr double BYTES_IN_MIB = 1024 * 1024;
constexpr double MILLIS_IN_MINUTE = 60'000;

} // namespace

void Report::addFault(const std::string& fault, const std::string& circumstances) {
    // A new fault starts at 0 in the map, so only its first call prints. errors and stuck, by
    // which isClean judges, stay as they are.
    if (++faults[fault] == 1) {
        fmt::print(stderr, "FAULT: {}\n{}\n", fault, circumstances);
    }
}

double Report::memoryGrowthPercent() const {
    const std::size_t stretches = floorBytes.size();
    if (stretches < FEWEST_STRETCHES) {
        return 0;
    }
    const std::size_t half = stretches / 2;
    std::vector<double> rises;
    for (std::size_t stretch = half; stretch < stretches; ++stretch) {
        // Converted before subtracting, since a floor can be lower than the last one and unsigned
        // sizes would wrap.
        rises.push_back(static_cast<double>(floorBytes[stretch]) -
                        static_cast<double>(floorBytes[stretch - 1]));
    }
    const auto middle = rises.begin() + static_cast<std::ptrdiff_t>(rises.size() / 2);
    std::ranges::nth_element(rises, middle);
    // Ten floors give five rises, from floors[4] on. With a median of 100,000 bytes and 40,000,000
    // in floors[4], this is 100 * 100,000 * 10 / 40,000,000 = 2.5, which isClean already turns
    // down.
    return std::max(0.0, 100 * *middle * static_cast<double>(stretches) /
                             static_cast<double>(floorBytes[half - 1]));
}

bool Report::isClean() const {
    return errors == 0 && stuck == 0 &&
           (played < SHORTEST_TO_JUDGE_MEMORY || memoryGrowthPercent() < MOST_GROWTH_PERCENT);
}

void Report::print() const {
    for (const auto& [fault, count] : faults) {
        fmt::print(stderr, "{} times: {}\n", count, fault);
    }
    for (const auto& [name, count] : counts) {
        fmt::print("{} {}\n", name, count);
    }
    for (const auto& [name, count] : windows) {
        fmt::print("opened_{} {}\n", name, count);
    }
    fmt::print("windows_never_opened {}\n",
               std::ranges::count_if(windows, [](const auto& each) { return each.second == 0; }));
    fmt::print("hero_states_seen {}\n", heroStates.size());
    fmt::print("power_up_kinds_used {}\n", powerUpsUsed.size());
    fmt::print("longest_run_metres {}\n", longestRun);
    fmt::print("game_minutes {:.0f}\n", static_cast<double>(played) / MILLIS_IN_MINUTE);
    fmt::print("heap_mib {:.2f}\n", static_cast<double>(peakBytes) / BYTES_IN_MIB);
    fmt::print("errors {}\nstuck {}\n", errors, stuck);
    fmt::print("memory_growth_percent {:.2f}\n", memoryGrowthPercent());
}

} // namespace qv
