/*
 * Draws from the generator of the current service, so all callers advance one sequence, which a
 * given seed makes repeatable.
 */
#include "core/random/EngineRandom.h"

#include <cmath>

EngineRandom::EngineRandom(std::optional<std::int32_t> seed)
    : generator_(seed ? static_cast<std::uint32_t>(*seed) : std::random_device()()) {}

std::int32_t EngineRandom::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1, which the check above keeps from falling
    // below min.
    return std::uniform_int_distribution(min, max - 1)(Current().generator_);
}

float EngineRandom::Range(float min, float max) {
    const auto fraction = static_cast<double>(Current().generator_()) / std::mt19937::max();
    return std::lerp(min, max, static_cast<float>(fraction));
}
