#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ZelvoEngine {

/// Knuth's subtractive generator. Tower formations are stored as a seed and the online server derives
/// cipher keys from one, so the sequence of a seed must never change.
class SeededRandom {
public:
    /// A seed and its negative give the same sequence.
    explicit SeededRandom(std::int32_t seed);

    /// A seed from the system's random source.
    static std::int32_t UnpredictableSeed();

    /// In [0, 1).
    double NextDouble();
    /// In [0, count).
    std::int32_t Next(std::int32_t count);
    /// In [min, max). Equal bounds give `min` and still take a sample.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    void NextBytes(std::span<char> buffer);

private:
    static constexpr std::size_t Lag = 55;

    std::int32_t Sample();

    std::array<std::int32_t, Lag + 1> table_{};  // Entry 0 is unused.
    std::size_t front_ = 0;
    std::size_t back_ = 21;
};

}  // namespace ZelvoEngine
