#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

// Clocks and summaries that the bench and its children share.
namespace bench {

/// Seconds on a clock that every process of the machine shares, so that a child's moment can be compared with its
/// parent's.
inline double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What all threads of this process have used of the processors.
inline double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// The middle of the samples, which a few frames disturbed by the rest of the machine hardly move. Zero when empty.
inline double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::ranges::nth_element(samples, middle);
    return *middle;
}

} // namespace bench
