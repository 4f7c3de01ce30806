/*
 * Fills a table of 55 numbers from a seed, then makes each sample by subtracting one entry from
 * another and storing the result back. The constructor mixes the table before the first draw.
 * `NextDouble`, `Next` and `NextBytes` all advance the same table, so an extra draw anywhere
 * shifts what follows.
 */
#include "core/random/SeededRandom.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "core/maths/Numeric.h"

namespace ZelvoEngine {
namespace {

constexpr std::int32_t Modulus = Numeric::Int32Max;
constexpr std::int32_t GoldenRatioDigits = 161803398;
constexpr int WarmUpPasses = 4;

std::int32_t SubtractModulo(std::int32_t a, std::int32_t b) {
    const auto difference = Numeric::WrapSubtract(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // `std::abs` would overflow on Int32Min, so that seed counts as `Modulus`.
    std::int32_t previous = GoldenRatioDigits - (seed == Numeric::Int32Min ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    table_[Lag] = previous;
    for (std::size_t i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        table_[21 * i % Lag] = current;
        previous = std::exchange(current, SubtractModulo(previous, current));
    }
    for (int pass = 0; pass < WarmUpPasses; ++pass) {
        for (std::size_t i = 1; i <= Lag; ++i) {
            table_[i] = SubtractModulo(table_[i], table_[1 + (i + 30) % Lag]);
        }
    }
}

std::int32_t SeededRandom::UnpredictableSeed() {
    return static_cast<std::int32_t>(std::random_device()());
}

std::int32_t SeededRandom::Sample() {
    front_ = front_ % Lag + 1;
    back_ = back_ % Lag + 1;
    auto sample = Numeric::WrapSubtract(table_[front_], table_[back_]);
    // A sample equal to `Modulus` would make `NextDouble` return 1.
    if (sample == Modulus) --sample;
    if (sample < 0) sample += Modulus;
    table_[front_] = sample;
    return sample;
}

double SeededRandom::NextDouble() {
    return Sample() * (1.0 / Modulus);
}

std::int32_t SeededRandom::Next(std::int32_t count) {
    return Next(0, count);
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max) throw std::out_of_range(fmt::format("Cannot draw a number in [{}, {})", min, max));
    // The width can exceed 32 bits. With bounds -3 and 3 it is 6, and a draw of 0.99 gives offset
    // 5, hence 2.
    const auto width = static_cast<double>(std::int64_t{max} - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(NextDouble() * width));
}

void SeededRandom::NextBytes(std::span<char> buffer) {
    for (auto& byte : buffer) byte = static_cast<char>(Sample());
}

}  // namespace ZelvoEngine
