/*
 * Turns draws from the shared generator into ranges and chance rolls. Next includes its upper
 * bound, while NextUint hands its bounds to the generator unchanged.
 */
#include "core/random/Random.h"

#include "core/maths/Numeric.h"

namespace ZelvoEngine {

using Numeric::TenThousand;

Random::Random(std::optional<std::int32_t> seed)
    : generator_(seed ? *seed : SeededRandom::UnpredictableSeed()) {}

std::int32_t Random::Next(std::int32_t min, std::int32_t max) {
    // The generator leaves out its upper bound, so 1 is added to make max reachable.
    return Generator().Next(min, Numeric::WrapAdd(max, 1));
}

std::uint32_t Random::NextUint(std::int32_t min, std::int32_t max) {
    return static_cast<std::uint32_t>(Generator().Next(min, max));
}

float Random::Range(float min, float max) {
    const double width = max - min;
    return static_cast<float>(Generator().NextDouble() * width + min);
}

bool Random::IsTrigger(std::int32_t triggerValue) {
    return triggerValue >= Next(1, TenThousand + 1);
}

bool Random::IsTriggerFloat(float value) {
    // Scales the fraction to ten-thousandths before comparing, so 0.25 is rolled as 2500.
    return value * TenThousand >= static_cast<float>(Generator().Next(TenThousand));
}

}  // namespace ZelvoEngine
