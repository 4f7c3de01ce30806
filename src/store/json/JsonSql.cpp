/*
 * Splits a store text into tables of row texts and joins them into one text again. GetJsonSql has
 * the text checked and cut into members: names from OurTables become tables whose rows are copied
 * with their identifiers, while other members are kept verbatim. Replace, Erase and the full Clear
 * go through Save, which marks the store as due and hands the timer a call to Flush; Flush passes
 * the result of ToString to the save action.
 */
#include "store/json/JsonSql.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>

#include "core/time/Timer.h"
#include "engine/Log.h"
#include "store/Records.h"
#include "store/json/JsonText.h"
#include "store/json/ListBounds.h"

namespace JsonText = Stored::JsonText;
namespace ListBounds = Stored::ListBounds;

namespace {

constexpr int TableDepth = 1;
constexpr std::size_t MaxTables = 1000;

// The bounds of a read-only store, which is another player's. No upload of a real save comes near them.
constexpr std::size_t MaxForeignBytes = 16 << 20;
constexpr std::size_t MaxForeignRows = 100'000;

#define NAME_OF(Record, ...) GameLogic::Record::FullName,
constexpr std::array OurTables = {TABLE_RECORDS(NAME_OF)};
#undef NAME_OF

void Expect(bool isWellFormed, std::string_view what) {
    if (!isWellFormed) throw std::runtime_error(fmt::format("The store text has no proper {}", what));
}

/// The identifier that a "guid" member gives: its integer, one beyond the signed range as its 64 bits, or 0
/// for anything that is no integer.
std::int64_t GuidOf(std::string_view value) {
    const auto integer = JsonText::IntegerOf(value);
    if (!integer) return 0;
    // The conversion keeps the 64 bits, so 18446744073709551615 becomes -1.
    return std::visit([](auto wide) { return static_cast<std::int64_t>(wide); }, *integer);
}

/// Adds the identifier of each object in `value`, at any depth, to `guids` without building anything: the
/// last integer that the object gives its "guid", if that is not 0. Returns the identifier of `value`.
std::int64_t CollectGuids(std::string_view value, std::vector<std::int64_t>& guids) {
    if (!value.starts_with('{') && !value.starts_with('[')) return 0;
    const bool isObject = value.starts_with('{');
    std::int64_t guid = 0;
    bool isName = isObject;
    bool isGuid = false;
    std::string scratch;
    JsonText::VisitParts(value, [&](std::string_view part) {
        // Names and values of an object arrive in turn, so the flag flips with each part. In an
        // array the first test fails and each element counts as a value.
        if (isObject && std::exchange(isName, !isName)) {
            isGuid = JsonText::Unquote(part, scratch) == "guid";
            return true;
        }
        if (isGuid) guid = GuidOf(part);
        // The recursion goes no deeper than the nesting that Check allows. Inner identifiers are
        // stored first: {"guid":7,"items":[{"guid":9}]} adds 9, then 7, and returns 7.
        CollectGuids(part, guids);
        return true;
    });
    if (guid != 0) guids.push_back(guid);
    return guid;
}

/// Calls `visit` with the text of each row of a table object in turn.
void VisitRows(std::string_view table, const std::function<void(std::string_view row)>& visit) {
    if (table == "null") return;
    Expect(table.starts_with('{'), "table");

    std::optional<std::string_view> name;
    JsonText::VisitParts(table, [&](std::string_view part) {
        if (!name) {
            name = part;
            return true;
        }
        // Taking the name out readies the next pair. Other members and a null "data" are passed
        // over; the first list ends the walk.
        if (JsonText::Unquote(*std::exchange(name, std::nullopt)) != "data" || part == "null") return true;
        Expect(part.starts_with('['), "list of rows");
        JsonText::VisitParts(part, [&](std::string_view row) {
            visit(row);
            return true;
        });
        return false;
    });
}

void CheckLists(std::string_view table, std::string_view row) {
    const auto bounded = [table](const ListBounds::Bound& bound) { return bound.table == table; };
    if (!row.starts_with('{') || std::ranges::none_of(ListBounds::All, bounded)) return;

    std::optional<std::string> name;
    JsonText::VisitParts(row, [&](std::string_view part) {
        if (!name) {
            name = JsonText::Unquote(part);
            return true;
        }
        for (const auto& bound : ListBounds::All) {
            if (bound.table == table && bound.member == *name && part.starts_with('[')) {
                // Counting stops just past the bound, so with a bound of 50 a list of a million
                // elements costs 51 steps.
                Expect(!JsonText::HasMoreParts(part, bound.most), "length of " + *name);
            }
        }
        name.reset();
        return true;
    });
}

}  // namespace

std::shared_ptr<JsonSql> JsonSql::GetJsonSql(std::string_view json, SaveAction saveAction, bool& isExist) {
    const std::shared_ptr<JsonSql> sql(new JsonSql);
    // Has to be set before Read, which applies the size and row bounds only when there is no save
    // action.
    sql->saveAction_ = std::move(saveAction);
    isExist = false;
    // A throw midway skips the assignment, so isExist stays false, and the tables read so far are
    // dropped rather than left as a partial store.
    if (!json.empty() && !Engine::Log::Guard([&] { isExist = sql->Read(json); })) sql->name2Table_.clear();
    return sql;
}

bool JsonSql::Read(std::string_view json) {
    Expect(saveAction_ || json.size() <= MaxForeignBytes, "size");
    const auto store = JsonText::Check(json);
    if (store == "null") return false;
    Expect(store.starts_with('{'), "object of tables");

    const auto parts = JsonText::Parts(store);
    Expect(parts.size() / 2 <= MaxTables, "number of tables");
    bool hasTable = false;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        ReadMember(parts[i], parts[i + 1]);
        // A table that is null holds no rows, as an empty one.
        hasTable |= parts[i + 1].starts_with('{') || parts[i + 1] == "null";
    }
    // Accepts {} and {"a":1,"b":null}, but refuses {"a":1}.
    Expect(hasTable || parts.empty(), "table");
    return true;
}

void JsonSql::ReadMember(std::string_view quotedName, std::string_view value) {
    const auto* const ours = std::ranges::find(OurTables, JsonText::Unquote(quotedName));
    if (ours == OurTables.end()) {
        // The name stays empty, which is how ToString and HoldsAnything tell such a member from a
        // table.
        auto& text = name2Table_.emplace_back().foreignText;
        text.append(quotedName).append(": ").append(value);
        return;
    }

    // A name that appears twice opens the same table, so its rows add up, also towards the row
    // bound.
    auto& table = Open(*ours);
    VisitRows(value, [&](std::string_view row) {
        Expect(saveAction_ || table.RowCount() < MaxForeignRows, "number of rows");
        CheckLists(*ours, row);
        const auto guid = CollectGuids(row, storedGuids_);
        table.Insert({.guid = guid, .text = std::string(row)});
    });
}

std::string JsonSql::ToString() const {
    constexpr std::size_t roomToGrow = 4096;
    std::string text = "{";
    text.reserve(lastTextSize_ + roomToGrow);
    for (const auto& member : name2Table_) {
        if (&member != &name2Table_.front()) text += ',';
        JsonText::NewLine(text, TableDepth);
        if (member.name.empty()) {
            text += member.foreignText;
        } else {
            text += fmt::format("\"{}\": ", member.name);
            member.table.AppendTo(text);
        }
    }
    text += name2Table_.empty() ? "}" : "\n}";
    lastTextSize_ = text.size();
    return text;
}

bool JsonSql::HoldsAnything() const {
    return std::ranges::any_of(
        name2Table_, [](const Member& member) { return member.name.empty() || member.table.RowCount(); });
}

void JsonSql::Save() {
    // All stores share the timer's key, so one that is never saved must not take it.
    if (!saveAction_) return;
    isSaveDue_ = true;
    // The weak pointer keeps a waiting save from prolonging the store's life; once the store is
    // gone, the timer's call does nothing.
    Timer::ExecuteAction(Timer::UpdateAction::SqlSave, [weak = weak_from_this()] {
        if (const auto sql = weak.lock()) sql->Flush();
    });
}

void JsonSql::Flush() {
    if (!isSaveDue_) return;
    saveAction_(ToString());
    // Cleared only after the action returns, so a save that throws stays due.
    isSaveDue_ = false;
}

void JsonSql::Clear() {
    name2Table_.clear();
    Save();
}

void JsonSql::Scan(std::string_view name, const Table::Test& isLast) const {
    const auto member = std::ranges::find(name2Table_, name, &Member::name);
    // Find is used for its walk, not its index: a test that keeps returning false sees all rows,
    // and true ends the walk.
    if (member != name2Table_.end()) member->table.Find({.test = isLast});
}

JsonSql::Table& JsonSql::Open(std::string_view name) {
    const auto member = std::ranges::find(name2Table_, name, &Member::name);
    if (member != name2Table_.end()) return member->table;

    // The member holds only a view of `name`, so those characters must outlive the store;
    // ReadMember passes the OurTables entry, not its unquoted copy. A list never moves its
    // members, so references to other tables stay valid.
    name2Table_.emplace_back().name = name;
    return name2Table_.back().table;
}

void JsonSql::Replace(std::string_view name, const Table::Choice& choice, Table::Row row) {
    if (!Open(name).Update(choice, std::move(row))) {
        Engine::Log::Error(fmt::format("更新失败 找不到符合条件的数据:{}", name));
    }
    Save();
}

bool JsonSql::Erase(std::string_view name, const Table::Choice& choice) {
    const bool wasThere = Open(name).Delete(choice);
    if (wasThere) Save();
    return wasThere;
}

void JsonSql::Drop(std::string_view name) {
    std::erase_if(name2Table_, [name](const Member& member) { return member.name == name; });
}
