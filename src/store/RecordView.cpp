/*
 * Both forms of SetOf share one lookup that never adds a set, so a type becomes known only through
 * Load.
 */
#include "store/RecordView.h"

#include <fmt/format.h>

#include <stdexcept>

namespace GameLogic {
namespace {

auto& Lookup(auto& sets, std::string_view type) {
    const auto entry = sets.find(type);
    // A type loaded with no records has an empty set and does not throw.
    if (entry == sets.end()) throw std::out_of_range(fmt::format("No records of {} have been loaded", type));
    return entry->second;
}

}  // namespace

const RecordSet& RecordView::SetOf(std::string_view type) const {
    return Lookup(type2Dict_, type);
}

RecordSet& RecordView::SetOf(std::string_view type) {
    return Lookup(type2Dict_, type);
}

}  // namespace GameLogic
