/*
 * Keeps rows in insertion order behind a lock. Update and Delete hold it while they call Find,
 * which locks again, hence the recursive mutex; releasing it in between could make the index
 * stale.
 */
#include "store/json/JsonTable.h"

#include "engine/Log.h"
#include "store/json/JsonText.h"
#include "store/json/Row.h"

using Stored::JsonText::NewLine;

std::optional<std::size_t> JsonTable::Find(const Choice& choice) const {
    const std::scoped_lock lock(mutex_);
    for (std::size_t index = 0; index < data_.size(); ++index) {
        const auto& row = data_[index];
        if (choice.guid && row.guid != choice.guid) continue;
        // A row written from a record needs no test. One from the store text does: if two rows
        // have guid 7 and the first cannot be read, the second is found.
        if (choice.guid && row.isKnownReadable) return index;

        bool passes = false;
        Engine::Log::Guard([&] { passes = choice.test(row.text); });
        if (passes) return index;
    }
    return std::nullopt;
}

void JsonTable::Insert(Row row) {
    const std::scoped_lock lock(mutex_);
    data_.push_back(std::move(row));
}

bool JsonTable::Update(const Choice& choice, Row row) {
    const std::scoped_lock lock(mutex_);
    const auto index = Find(choice);
    if (index) data_.at(*index) = std::move(row);
    return index.has_value();
}

bool JsonTable::Delete(const Choice& choice) {
    const std::scoped_lock lock(mutex_);
    const auto index = Find(choice);
    if (index) data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(*index));
    return index.has_value();
}

void JsonTable::AppendTo(std::string& text) const {
    const std::scoped_lock lock(mutex_);
    text += '{';
    NewLine(text, Stored::RowDepth - 1);
    text += "\"data\": [";
    for (const auto& row : data_) {
        if (&row != &data_.front()) text += ',';
        NewLine(text, Stored::RowDepth);
        text += row.text;
    }
    // Without rows the brackets stay together as [].
    if (!data_.empty()) NewLine(text, Stored::RowDepth - 1);
    text += ']';
    NewLine(text, Stored::RowDepth - 2);
    text += '}';
}
