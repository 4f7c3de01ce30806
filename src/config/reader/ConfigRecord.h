#pragma once

#include <string_view>

#include "config/reader/ConfigHelper.h"

/// Declares a column: a field that is filled from the JSON key of the same name.
#define COLUMN(Type, name) Type name = ReadColumn<Type>(#name)

/// The base of whatever is read from a JSON object. A derived class inherits the constructors and lists its
/// `COLUMN`s; each of them fetches its own cell while the object is being constructed.
class ConfigRecord {
public:
    /// Every column at its zero value.
    ConfigRecord() = default;
    explicit ConfigRecord(const ConfigHelper::Cells& cells) : cells_(&cells) {}

protected:
    template <class T>
    T ReadColumn(std::string_view name, T ifMissing = {}) const {
        const auto* cell = cells_ ? cells_->Find(name) : nullptr;
        return cell ? ConfigHelper::JsonToObject<T>(*cell) : ifMissing;
    }

private:
    friend class ConfigHelper;

    /// Set only during construction.
    const ConfigHelper::Cells* cells_ = nullptr;
};
