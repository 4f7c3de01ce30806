#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/json/JsonTable.h"
#include "store/json/Row.h"

/// A store of records: one table for each record type, and the whole of it one JSON text.
class JsonSql : public std::enable_shared_from_this<JsonSql> {
public:
    using Table = JsonTable;
    using SaveAction = std::function<void(const std::string& text)>;
    template <class T>
    using Predicate = std::function<bool(const T&)>;

    /// Never null. `isExist` is false, and the store empty, if `json` is empty, null or (logged) not a store.
    /// The text may come from anyone: a list longer than play can fill makes it no store, before that list is
    /// read, and members that no record has are stepped over unbuilt. Without a `saveAction` the store is
    /// never saved.
    static std::shared_ptr<JsonSql> GetJsonSql(std::string_view json, SaveAction saveAction, bool& isExist);

    /// New copies of the rows that `exp` accepts. A row that cannot be read is logged and left out.
    template <class T>
    std::vector<T> Select(const Predicate<T>& exp = {}) const {
        std::vector<T> records;
        Scan(T::FullName, [&](std::string_view row) {
            if (auto record = Stored::ReadRow<T>(row); !exp || exp(record))
                records.push_back(std::move(record));
            return false;
        });
        return records;
    }

    template <class T>
    std::optional<T> SelectOne(const Predicate<T>& exp = {}) const {
        std::optional<T> found;
        Scan(T::FullName, [&](std::string_view row) {
            if (auto record = Stored::ReadRow<T>(row); !exp || exp(record)) found = std::move(record);
            return found.has_value();
        });
        return found;
    }

    template <class T>
    void Insert(const T& record) {
        Open(T::FullName).Insert(RowOf(record));
        Save();
    }

    /// Replaces the first row with the record's guid.
    template <class T>
    void Update(const T& record) {
        Replace(T::FullName, Choose<T>({}, record.guid), RowOf(record));
    }

    /// Replaces the first row that `exp` accepts.
    template <class T>
    void Update(const T& record, const std::type_identity_t<Predicate<T>>& exp) {
        Replace(T::FullName, Choose<T>(exp), RowOf(record));
    }

    /// Both remove the first such row, and return whether there was one.
    template <class T>
    bool DeleteByGuid(std::int64_t guid) {
        return Erase(T::FullName, Choose<T>({}, guid));
    }
    template <class T>
    bool Delete(const Predicate<T>& exp) {
        return Erase(T::FullName, Choose<T>(exp));
    }

    /// Drops one table and leaves the saving to the next change.
    template <class T>
    void Clear() {
        Drop(T::FullName);
    }
    /// Drops every table.
    void Clear();

    /// Asks for one save at the end of the frame, however often it is called before then.
    void Save();
    /// Saves at once if a save has been asked for.
    void Flush();
    bool IsSaveDue() const { return isSaveDue_; }
    /// Notes that the store as it is now has been written by other means, so that no save is due.
    void MarkSaved() { isSaveDue_ = false; }

    std::string ToString() const;
    /// Whether a table holds a row, readable or not, or the text held a member that this version does not
    /// know.
    bool HoldsAnything() const;

    /// Every identifier, at any depth, in the tables of the text that the store was made from, readable or
    /// not.
    const std::vector<std::int64_t>& StoredGuids() const { return storedGuids_; }

private:
    /// One member of the store text: a named table, or the text of something that this version does not know.
    struct Member {
        std::string_view name;
        Table table;
        std::string foreignText;
    };

    JsonSql() = default;

    template <class T>
    static Table::Row RowOf(const T& record) {
        return {.guid = record.guid, .text = Stored::WriteRow(record), .isKnownReadable = true};
    }

    template <class T>
    static Table::Choice Choose(Predicate<T> exp, std::optional<std::int64_t> guid = {}) {
        const auto test = [exp = std::move(exp)](std::string_view row) {
            const auto record = Stored::ReadRow<T>(row);
            return !exp || exp(record);
        };
        return {.test = test, .guid = guid};
    }

    bool Read(std::string_view json);
    void ReadMember(std::string_view quotedName, std::string_view value);

    void Scan(std::string_view name, const Table::Test& isLast) const;
    Table& Open(std::string_view name);
    void Replace(std::string_view name, const Table::Choice& choice, Table::Row row);
    bool Erase(std::string_view name, const Table::Choice& choice);
    void Drop(std::string_view name);

    std::list<Member> name2Table_;
    SaveAction saveAction_;
    bool isSaveDue_ = false;
    std::vector<std::int64_t> storedGuids_;
    mutable std::size_t lastTextSize_ = 0;
};
