/*
 * Prints benchmark figures, picks percentiles and reads clocks.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace qv {

void printFigure(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        throw std::runtime_error("Nothing was measured");
    }
    std::ranges::sort(samples);
    // Truncation picks the upper middle of an even count: half of 4 samples is index 2. A share of
    // 1 would give 4, past the end, hence the cap.
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(samples.size()));
    return samples[std::min(rank, samples.size() - 1)];
}

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace qv
