// Plays the real game at random for hours of game time and reports what broke (docs/testing.md).

#include "soak/Career.h"
#include "soak/Report.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qv {
namespace {

constexpr Millis MINUTE = 60'000;
// A target that sets the number of rounds, not a strict limit: 610 minutes make 30 rounds, as the
// division rounds down, and so stints of 10 minutes and 10 seconds.
constexpr Millis LONGEST_STINT = 10 * MINUTE;
constexpr Millis BETWEEN_WEIGHINGS = 1000;
constexpr int FEWEST_ROUNDS = 10;
// Seed 1 gives the long game 1000 and the short careers 1001 and up, seed 2 starts at 2000. Two
// soaks share no seeds as long as they have fewer than 1000 rounds.
constexpr std::uint64_t CAREERS_A_SEED = 1000;

constexpr Career::Start CAREER_STARTS[] = {
    {.level = 0},
    {.level = 4, .coins = 3000, .screenWidth = 960},
    {.level = 14, .coins = 400, .screenWidth = 1680},
    {.level = 1, .coins = 0, .screenWidth = 800, .screenHeight = 480},
    {.level = 50, .coins = 900'000, .screenWidth = 2048, .screenHeight = 1536},
    {.level = 9, .coins = 25'000},
    {.level = 24, .coins = 0, .screenWidth = 1920, .screenHeight = 1080},
};

struct SoakOptions {
    Millis time = 600 * MINUTE;
    std::uint64_t seed = 1;
};

SoakOptions readOptions(const std::vector<std::string>& arguments) {
    SoakOptions options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--seed") {
            // With nothing after --seed, at() throws std::out_of_range, a logic_error like those
            // that stoull and stoul throw for bad numbers, so main answers all of them with the
            // usage.
            options.seed = std::stoull(arguments.at(++at));
        } else {
            options.time = static_cast<Millis>(std::stoul(arguments[at])) * MINUTE;
        }
    }
    return options;
}

std::size_t heapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks and are counted in
    // hblkhd.
    return heap.uordblks + heap.hblkhd;
#endif
}

/// A restart would hide whatever a game piles up, so half of the time goes to one that never ends.
/// It takes turns with short careers, and the heap is weighed while it is the only one alive.
Report soak(const SoakOptions& options) {
    // 600 minutes make 30 rounds of two 10-minute stints; 60 minutes would make 3, so they are
    // raised to 10 rounds with stints of 3 minutes.
    const auto rounds = std::max<Millis>(FEWEST_ROUNDS, options.time / (2 * LONGEST_STINT));
    const Millis stint = options.time / (2 * rounds);
    const std::uint64_t firstSeed = options.seed * CAREERS_A_SEED;
    Report report;
    Career marathon({.seed = firstSeed, .level = 30, .coins = 200'000, .restarts = false}, report);
    marathon.lookAtProfile();
    for (Millis round = 1; round <= rounds; ++round) {
        Career::Start start = CAREER_STARTS[(round - 1) % std::size(CAREER_STARTS)];
        start.seed = firstSeed + round;
        // The career is a temporary and is gone at the end of this statement, before the first
        // weighing below.
        Career(start, report).play(stint);
        std::size_t floor = SIZE_MAX;
        for (Millis played = 0; played < stint; played += BETWEEN_WEIGHINGS) {
            // The last step is cut to what is left, so that the long game plays exactly one stint
            // a round.
            marathon.play(std::min(BETWEEN_WEIGHINGS, stint - played));
            const std::size_t bytes = heapBytesInUse() - marathon.screenshotBytes();
            floor = std::min(floor, bytes);
            report.peakBytes = std::max(report.peakBytes, bytes);
        }
        // One floor a round, in order of play, which memoryGrowthPercent needs to take rises
        // between neighbours.
        report.floorBytes.push_back(floor);
        fmt::print(stderr, "soak: {} minutes, {} kB at the least\n", report.played / MINUTE,
                   floor / 1000);
    }
    return report;
}

} // namespace
} // namespace qv

int main(int count, char** arguments) {
    qv::SoakOptions options;
    try {
        options = qv::readOptions({arguments + 1, arguments + count});
    } catch (const std::logic_error&) {
        fmt::print(stderr, "usage: soak [MINUTES] [--seed N]\n");
        return 2;
    }
    // Outside the try, so that a logic_error from the game is not taken for a wrong argument. The
    // exit code is 0 for a clean soak, 1 for one that is not and 2 for bad usage.
    const qv::Report report = qv::soak(options);
    report.print();
    return report.isClean() ? 0 : 1;
}
