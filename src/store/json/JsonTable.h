#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The rows of one record type. A row is kept as its text, so a save only joins them, and a row that cannot
/// be read is written back as it came.
class JsonTable {
public:
    struct Row {
        std::int64_t guid = 0;
        std::string text;
        bool isKnownReadable = false;
    };

    /// Reads a row's text and judges it. If it throws, the failure is logged and the row passed over.
    using Test = std::function<bool(std::string_view text)>;

    /// Picks the first row that passes `test`. With a guid, no other row is read, and the test only
    /// has to tell whether the row is readable.
    struct Choice {
        Test test;
        std::optional<std::int64_t> guid;
    };

    std::size_t RowCount() const { return data_.size(); }
    std::optional<std::size_t> Find(const Choice& choice) const;
    void Insert(Row row);
    bool Update(const Choice& choice, Row row);
    bool Delete(const Choice& choice);

    /// Appends the table object, indented for its place in the store text.
    void AppendTo(std::string& text) const;

private:
    mutable std::recursive_mutex mutex_;
    std::vector<Row> data_;
};
