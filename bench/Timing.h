#pragma once

#include <chrono>

/// How long `work` takes, for a benchmark that measures its floor within the same iteration.
double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
