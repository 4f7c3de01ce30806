#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>

/// How long `work` takes, for a benchmark that measures its floor within the same iteration.
double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Kilobytes of memory that the process holds now, or has held at most since the peak was last reset.
inline std::int64_t ReadStatus(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stoll(line.substr(key.size()));
    }
    return 0;
}

/// The memory that `work` takes beyond what the process held before it, at its peak, in megabytes.
double PeakMegabytesOf(const auto& work) {
    // What the heap has freed goes back first, or the work would reuse it unseen.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto before = ReadStatus("VmRSS:");
    work();
    return static_cast<double>(ReadStatus("VmHWM:") - before) / 1024;
}

/// Times `act(few)` and `act(many)` in each iteration, and reports the larger beside the smaller: the
/// iteration's time is that of `many`, `floor_ms` that of `few`, and `ratio` the one over the other.
inline void CompareSizes(benchmark::State& state, int few, int many, double (*act)(int count)) {
    double fewSeconds = 0;
    double manySeconds = 0;
    for (auto _ : state) {
        fewSeconds += act(few);
        const double seconds = act(many);
        state.SetIterationTime(seconds);
        manySeconds += seconds;
    }
    state.counters["floor_ms"] = benchmark::Counter(1000 * fewSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = manySeconds / fewSeconds;
}
