/*
 * Files parsed rows by id, so that Find needs one hash lookup while filed_ keeps the order of the
 * file. The map stores places in filed_, not rows, so replacing a row there also changes what Find
 * returns.
 */
#include "config/ConfigTable.h"

#include <fmt/format.h>

#include "engine/Log.h"

ConfigTable::ConfigTable(std::string rowClass, Rows rows)
    : rowClass_(std::move(rowClass)), parsed_(std::move(rows)) {
    placeById_.reserve(parsed_.size());
    int position = 0;
    for (const auto& row : parsed_) {
        ++position;
        // The position counts every row from 1, so a third row without an id gets 3 whatever ids
        // stand before it.
        if (row->Id == BaseConfig::NoId) row->SetId(position);

        const auto [place, isNew] = placeById_.try_emplace(row->Id, filed_.size());
        if (isNew) {
            filed_.push_back(row.get());
            continue;
        }
        if (!row->IsDuplicateId())
            Engine::Log::Error(fmt::format("{}中存在相同id的数据:{}", rowClass_, row->Id));
        filed_[place->second] = row.get();
    }
}

BaseConfig* ConfigTable::Find(int id) const {
    const auto place = placeById_.find(id);
    return place == placeById_.end() ? nullptr : filed_[place->second];
}
