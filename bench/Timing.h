#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// How long `work` takes, for a benchmark that measures its floor within the same iteration.
double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
