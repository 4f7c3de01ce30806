#pragma once

#include <algorithm>
#include <cstdint>

#include "config/GameConst.h"

/// Some requests work one item at a time. These limits keep such a request from stalling the game.
namespace GameLogic {

/// The most uses of an item, or attempts at a recipe, in one request: more than honest play gathers.
inline constexpr std::uint32_t MaxBatch = 1'000'000;

/// The plots of the herb field, for the number of further ones that a save claims.
constexpr std::uint32_t CountPlots(std::uint32_t extendCount) {
    constexpr std::uint32_t maxFurtherPlots = 100;
    return GameConst::LingTian_Count + std::min(extendCount, maxFurtherPlots);
}

}  // namespace GameLogic
