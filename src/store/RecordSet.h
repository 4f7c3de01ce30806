#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "store/records/GuidData.h"

namespace GameLogic {

/// The live records of one type, by guid. A new record takes the place that was vacated last, or else goes
/// to the end; the lists that the player sees are in this order.
class RecordSet {
public:
    using Record = std::shared_ptr<GuidData>;

    /// Replaces a held record with the same guid in its place.
    void Put(Record record);
    /// Returns the record that was held, if any.
    Record Take(std::int64_t guid);
    Record Find(std::int64_t guid) const;

    /// A vacated place is null.
    const std::vector<Record>& Places() const { return places_; }

private:
    std::vector<Record> places_;
    std::vector<std::size_t> vacated_;
    /// No hash table: an opponent's save could choose guids that all fall into one bucket.
    std::map<std::int64_t, std::size_t> placeByGuid_;
};

}  // namespace GameLogic
