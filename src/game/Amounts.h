#pragma once

#include <algorithm>
#include <cstdint>

#include "core/maths/Numeric.h"

namespace GameLogic {

/// Spirit stones, stacks, experience and pools of time stop here: it is the most that the pages can show.
inline constexpr std::uint32_t MaxAmount = Numeric::Int32Max;

/// Raises `amount` by `gain`, as far as `MaxAmount`.
constexpr void AddCapped(std::uint32_t& amount, std::uint64_t gain) {
    constexpr std::uint64_t cap = MaxAmount;
    amount = static_cast<std::uint32_t>(std::min(amount + std::min(gain, cap), cap));
}

}  // namespace GameLogic
