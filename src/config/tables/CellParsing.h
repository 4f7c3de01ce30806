#pragma once

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "core/text/StringExtend.h"
#include "engine/Log.h"

/// The shapes that list cells have: "|" between the entries and "," between the numbers of one entry.
namespace CellParsing {

/// Every number as an `Enum`, whether it names an enumerator or not.
template <class Enum>
std::vector<Enum> Enumerators(std::string_view cell, char separator) {
    std::vector<Enum> values;
    for (const int number : StringExtend::GetIntArray(cell, separator)) values.push_back(Enum{number});
    return values;
}

/// Entries that parse themselves. An empty cell is one empty entry, which none of them accepts.
template <class Entry>
std::vector<Entry> StrictEntries(std::string_view cell) {
    std::vector<Entry> entries;
    for (const auto& piece : StringExtend::Split(cell, '|')) entries.emplace_back(piece);
    return entries;
}

/// The same for a cell that its row needs: an empty one is logged, naming the table and the row, and gives no
/// entries.
template <class Entry>
std::vector<Entry> RequiredEntries(std::string_view cell, std::string_view table, int id) {
    if (cell.empty()) {
        Engine::Log::Error(fmt::format("{}配置错误:{}", table, id));
        return {};
    }
    return StrictEntries<Entry>(cell);
}

/// Entries derived from `TypedEntry`. An empty cell has none.
template <class Entry>
std::vector<Entry> TypedEntries(std::string_view cell) {
    std::vector<Entry> entries;
    if (cell.empty()) return entries;
    for (auto& numbers : StringExtend::SimpleSplit(cell)) entries.push_back({{std::move(numbers)}});
    return entries;
}

}  // namespace CellParsing
