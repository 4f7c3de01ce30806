#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/Service.h"

/// Hands out the identifiers of new records. They follow the clock while it goes forward, keep rising
/// when it stands still or is set back, and never meet a stored identifier.
class RecordIds : public Engine::Service<RecordIds> {
public:
    /// New identifiers rise above the stored ones up to here. One above it, which only a damaged or made-up
    /// save holds, is stepped around instead, so that it cannot use up the room that is left.
    static constexpr std::int64_t Reach = std::numeric_limits<std::int64_t>::max() - (std::int64_t{1} << 40);

    static std::int64_t Next(std::string_view type);

    /// From now on no identifier is one of `guids`, and every one is above those up to `Reach`.
    static void StayClearOf(std::span<const std::int64_t> guids);

private:
    std::int64_t floor_ = 0;
    /// The stored identifiers above `Reach`.
    std::set<std::int64_t> taken_;
    std::map<std::string, std::int64_t> lastByType_;
};
