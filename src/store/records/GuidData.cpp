/*
 * Takes each new record's guid from RecordIds by type name.
 */
#include "store/records/GuidData.h"

#include "store/RecordIds.h"

std::int64_t GuidData::GetGuid(std::string_view type) {
    return RecordIds::Next(type);
}
