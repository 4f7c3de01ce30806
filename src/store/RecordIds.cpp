#include "store/RecordIds.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/identifiers/SnowflakeIdGenerator.h"

std::int64_t RecordIds::Next(std::string_view type) {
    auto& self = Current();
    auto& last = self.lastByType_[std::string(type)];
    const auto highest = std::max(last, self.floor_);
    if (highest == std::numeric_limits<std::int64_t>::max())
        throw std::overflow_error("No identifier is left");

    // A fresh generator gives this millisecond's first identifier and has no earlier clock to object to.
    last = std::max(GameLogic::SnowflakeIdGenerator(1, 1).NextId(), highest + 1);
    return last;
}

void RecordIds::StayAbove(std::int64_t guid) {
    auto& self = Current();
    self.floor_ = std::max(self.floor_, guid);
}
