/*
 * Keeps records in numbered places and maps each guid to its number, which stays valid because
 * places are emptied, never erased.
 */
#include "store/RecordSet.h"

namespace GameLogic {

void RecordSet::Put(Record record) {
    const auto [entry, isNew] = placeByGuid_.try_emplace(record->guid, places_.size());
    if (isNew && vacated_.empty()) {
        places_.emplace_back();
    } else if (isNew) {
        // The entry was made with the end's index: with three places and place 1 vacated, 3
        // becomes 1.
        entry->second = vacated_.back();
        vacated_.pop_back();
    }
    places_[entry->second] = std::move(record);
}

RecordSet::Record RecordSet::Take(std::int64_t guid) {
    const auto entry = placeByGuid_.extract(guid);
    if (!entry) return nullptr;
    vacated_.push_back(entry.mapped());
    // Moving out leaves the null that marks a vacated place.
    return std::move(places_[entry.mapped()]);
}

RecordSet::Record RecordSet::Find(std::int64_t guid) const {
    const auto entry = placeByGuid_.find(guid);
    return entry == placeByGuid_.end() ? nullptr : places_[entry->second];
}

}  // namespace GameLogic
