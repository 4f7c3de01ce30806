/*
 * Holds the small game as JSON rows in memory and serves them as text. The constructor defines the
 * tables, `Put`, `Remove` and `Clear` edit their rows, and `Read` serialises the current state, so
 * an edit shows only in reads made after it.
 */
#include "support/config/TestTables.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/text/AesTools.h"
#include "core/text/StringExtend.h"

using nlohmann::json;

struct TestTables::Tables {
    struct Table {
        json emptyRow;
        json::array_t rows;
    };

    Table& operator[](const std::string& name) {
        // Throws so that a misspelt name does not quietly create an empty table. `Define` goes to
        // `byName` directly because it has to create one.
        if (!byName.contains(name)) throw std::out_of_range("There is no table " + name);
        return byName[name];
    }

    std::map<std::string, Table> byName;
};

TestTables::TestTables() : tables_(std::make_unique<Tables>()) {
    DefineLevels();
    DefineAttributes();
    DefineItems();
    DefineCrafts();
    DefineSkills();
    DefineMonsters();
    DefinePlaces();
    DefineTasksAndNames();
}

// Defined here, where `Tables` is complete, because `unique_ptr` needs that to delete it.
TestTables::~TestTables() = default;

void TestTables::Define(const std::string& table, std::string_view columns, std::string_view rows) {
    auto& defined = tables_->byName[table];
    const auto names = StringExtend::Split(columns, ' ');
    for (const auto& name : names) defined.emptyRow[name] = nullptr;

    std::istringstream input{std::string(rows)};
    for (json cells; !(input >> std::ws).eof();) {
        input >> cells;
        // Starting from a row of nulls keeps cells left out at the end null; a cell beyond the
        // last column throws.
        auto& row = defined.rows.emplace_back(defined.emptyRow);
        for (std::size_t i = 0; i < cells.size(); ++i) row[names.at(i)] = cells[i];
    }
}

void TestTables::Put(const std::string& table, std::string_view rows) {
    auto& [emptyRow, existing] = (*tables_)[table];
    const auto parsed = json::parse(rows);
    for (const auto& cells : parsed.is_array() ? parsed : json::array({parsed})) {
        auto row =
            std::ranges::find_if(existing, [&](const json& old) { return old["Id"] == cells.at("Id"); });
        // `insert` may reallocate the rows, so its result replaces the old iterator.
        if (row == existing.end()) row = existing.insert(row, emptyRow);
        for (const auto& [column, cell] : cells.items()) row->at(column) = cell;
    }
}

void TestTables::Remove(const std::string& table, int id) {
    std::erase_if((*tables_)[table].rows, [id](const json& row) { return row["Id"] == id; });
}

void TestTables::Clear(const std::string& table) {
    (*tables_)[table].rows.clear();
}

std::string TestTables::Read(const std::string& path) const {
    // A text from `SetAsset` wins, so one for "Config/Goods" hides any `Put` on that table.
    if (texts_.contains(path)) return texts_.at(path);
    if (path == "Common/SensitiveWords.bytes") return AesTools::EncryptString(forbiddenWords_);

    constexpr std::string_view TableFolder = "Config/";
    if (!path.starts_with(TableFolder)) throw std::out_of_range("There is no asset " + path);
    return json((*tables_)[path.substr(TableFolder.size())].rows).dump();
}
