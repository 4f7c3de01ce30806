#pragma once

#include <cstdint>

/// The rules of refining and dismantling equipment, which the session applies and the pages announce.
namespace Refining {

// The `type` of an enhance request.
inline constexpr std::int32_t RefineRequest = 1;
inline constexpr std::int32_t LockRequest = 2;

inline constexpr std::uint32_t MaxCount = 10;

/// The shards that one attempt costs.
constexpr std::uint32_t Cost(std::uint32_t quality, std::uint32_t lv) {
    return quality * lv;
}

/// The shards that dismantling gives: a piece's cost, and once more for each refinement that took.
constexpr std::uint32_t Yield(std::uint32_t cost, std::uint32_t refinements) {
    return cost * (refinements + 1);
}

}  // namespace Refining
