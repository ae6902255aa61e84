#include "soak/Report.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv {
namespace {

constexpr std::size_t HEAP = 8'000'000;
constexpr std::size_t STRETCHES = 30;

/// The floor of each stretch: the heap, with `more(stretch)` on it.
std::vector<std::size_t> floors(const std::function<std::size_t(std::size_t)>& more) {
    std::vector<std::size_t> bytes;
    for (std::size_t stretch = 0; stretch < STRETCHES; ++stretch) {
        bytes.push_back(HEAP + more(stretch));
    }
    return bytes;
}

// A one-time cost counts at no time, and what piles up counts at its pace over the whole soak,
// with one-time costs in the last half or not.
TEST(Report, CountsWhatKeepsGrowingAndNotWhatIsBuiltOnce) {
    const auto built = [](std::size_t at, std::size_t bytes) {
        return [=](std::size_t stretch) { return stretch >= at ? bytes : 0; };
    };
    const auto leaking = [](std::size_t bytes) {
        return [=](std::size_t stretch) { return stretch * bytes; };
    };
    struct Case {
        const char* name;
        std::function<std::size_t(std::size_t)> more;
        double percent;
    };
    const auto twoPages = [&](std::size_t stretch) {
        return built(18, 247'000)(stretch) + built(26, 120'000)(stretch);
    };
    const double leakPercent = 100.0 * 4000 * STRETCHES / (HEAP + 14 * 4000);
    const Case cases[] = {
        {"nothing", [](std::size_t) { return std::size_t{0}; }, 0},
        {"a page at minute 80", built(3, 247'000), 0},
        {"a page in each quarter of the last half", twoPages, 0},
        {"4 kB a stretch", leaking(4000), leakPercent},
        {"4 kB a stretch and a page in each quarter of the last half",
         [&](std::size_t stretch) { return leaking(4000)(stretch) + twoPages(stretch); },
         leakPercent},
    };
    for (const Case& each : cases) {
        Report report;
        report.floorBytes = floors(each.more);
        EXPECT_NEAR(report.memoryGrowthPercent(), each.percent, 1e-9) << each.name;
    }
}

// A memory figure is judged only from a soak long enough for the pools to have filled.
TEST(Report, JudgesTheMemoryOfALongSoakOnly) {
    Report report;
    report.floorBytes = floors([](std::size_t stretch) { return stretch * 20'000; });
    ASSERT_GT(report.memoryGrowthPercent(), 2.5);
    report.played = 299 * 60'000;
    EXPECT_TRUE(report.isClean());
    report.played = 300 * 60'000;
    EXPECT_FALSE(report.isClean());
}

} // namespace
} // namespace qv
