#pragma once

#include <ctime>
#include <string_view>
#include <vector>

namespace qv {

/// The level of the player in every measurement.
constexpr int BENCH_LEVEL = 30;

/// Prints a `name value` line.
void printFigure(std::string_view name, double value);
/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

double secondsOn(clockid_t clock);

/// The CPU time that all the process's threads spend during `work`, in seconds.
double cpuSecondsOf(const auto& work) {
    const double start = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID) - start;
}

} // namespace qv
