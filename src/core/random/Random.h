#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "core/random/SeededRandom.h"
#include "engine/Service.h"

namespace ZelvoEngine {

/// The game's shared source of chance. Only the main thread draws.
class Random : public Engine::Service<Random> {
public:
    /// Without a seed every run differs.
    explicit Random(std::optional<std::int32_t> seed = {});

    /// The shared generator. A copy of it foretells the coming draws.
    static SeededRandom& Generator() { return Current().generator_; }

    /// From `min` to `max`, both included.
    static std::int32_t Next(std::int32_t min, std::int32_t max);
    /// From `min` to `max` - 1.
    static std::uint32_t NextUint(std::int32_t min, std::int32_t max);
    static float Range(float min, float max);

    /// Rolls a chance in ten-thousandths against 1 to 10001, so even 10000 fails once in a while.
    static bool IsTrigger(std::int32_t triggerValue);
    /// Rolls a fraction against 0 to 9999 ten-thousandths, so even 0 succeeds once in a while.
    static bool IsTriggerFloat(float value);

    /// A copy of one element. An empty list takes its draw and then throws.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandom(const List& list, SeededRandom& random = Generator()) {
        const auto index = random.Next(static_cast<std::int32_t>(std::ranges::size(list)));
        if (std::ranges::empty(list)) throw std::out_of_range("Cannot pick from an empty list");
        return std::ranges::begin(list)[index];
    }

    /// One value of an enumeration. Beside the enumeration, `EnumValues(Enum)` must list its values in
    /// ascending order.
    template <class Enum>
    static Enum GetRandomEnum(SeededRandom& random = Generator()) {
        return GetRandom(EnumValues(Enum{}), random);
    }

private:
    SeededRandom generator_;
};

}  // namespace ZelvoEngine
