/*
 * Next takes the highest of the clock's identifier, one above the type's last and one above the
 * floor, then steps past taken ones. StayClearOf feeds the floor and the taken set.
 */
#include "store/RecordIds.h"

#include <algorithm>
#include <stdexcept>

#include "core/identifiers/SnowflakeIdGenerator.h"

namespace {

constexpr auto MaxId = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void RunOut() {
    throw std::overflow_error("No identifier is left");
}

}  // namespace

std::int64_t RecordIds::Next(std::string_view type) {
    auto& self = Current();
    auto& last = self.lastByType_[std::string(type)];
    const auto highest = std::max(last, self.floor_);
    // Checked first, since highest + 1 would overflow.
    if (highest == MaxId) RunOut();

    // A fresh generator gives this millisecond's first identifier and has no earlier clock to object to.
    auto id = std::max(GameLogic::SnowflakeIdGenerator(1, 1).NextId(), highest + 1);
    // The set is sorted, so both rise together to the first gap: with Reach + 1 and Reach + 2
    // taken, Reach + 1 becomes Reach + 3.
    for (auto taken = self.taken_.lower_bound(id); taken != self.taken_.end() && *taken == id; ++taken) {
        if (id == MaxId) RunOut();
        ++id;
    }
    // Kept per type, so two types may be given the same number.
    return last = id;
}

void RecordIds::StayClearOf(std::span<const std::int64_t> guids) {
    auto& self = Current();
    for (const auto guid : guids) {
        if (guid <= Reach) {
            self.floor_ = std::max(self.floor_, guid);
        } else {
            self.taken_.insert(guid);
        }
    }
}
