#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

/// Arithmetic whose result is defined for every input: it wraps or saturates because it says so.
namespace Numeric {

inline constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

/// Rates, chances and bonuses in the game data are whole numbers, of which this many make 100%.
inline constexpr std::int32_t TenThousand = 10000;

template <std::integral T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// The value of `To` that is nearest to `value`.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    if (std::in_range<To>(value)) return static_cast<To>(value);
    return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

/// Cuts `value` toward zero and stops at the ends of `To`. Not-a-number gives 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
    if (value != value) return 0;
    if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

/// Cuts `value` toward zero as `Saturate` does, except that positive infinity gives the smallest integer.
template <std::floating_point From>
constexpr std::int32_t Truncate(From value) {
    return value == std::numeric_limits<From>::infinity() ? Int32Min : Saturate<std::int32_t>(value);
}

}  // namespace Numeric
