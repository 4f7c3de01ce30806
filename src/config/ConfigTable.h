#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/BaseConfig.h"

/// The rows of one table, filed by id.
class ConfigTable {
public:
    using Rows = std::vector<std::unique_ptr<BaseConfig>>;

    /// Gives each row without an id its position, and reports repeated ids.
    ConfigTable(std::string rowClass, Rows rows);

    const std::string& RowClass() const { return rowClass_; }
    BaseConfig* Find(int id) const;
    /// Every row of the file, also those that a later one of the same id has replaced.
    const Rows& ParsedRows() const { return parsed_; }
    /// One row for each id: the last of that id, at the place of the first.
    const std::vector<BaseConfig*>& FiledRows() const { return filed_; }

private:
    std::string rowClass_;
    Rows parsed_;
    std::vector<BaseConfig*> filed_;
    std::unordered_map<int, std::size_t> placeById_;
};
