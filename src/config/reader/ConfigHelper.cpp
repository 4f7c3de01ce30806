/*
 * Parses JSON text with nlohmann::json and passes the values to the header's templates through
 * visitors, so the header needs only an opaque type. A visitor builds a record through `Cells`,
 * and the `To` functions convert the single values. Failures travel as exceptions to the nearest
 * enclosing reader, which logs them: a bad row costs that row, a bad element its whole array.
 */
#include "config/reader/ConfigHelper.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/maths/Numeric.h"
#include "core/text/StringExtend.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace {

using Engine::Log::Error;

constexpr int Indent = 2;

// `ConfigHelper::Json` is never defined: it is the library's value under a name that headers can use.
const nlohmann::json& Unwrap(const ConfigHelper::Json& json) {
    // Valid only for references that came from `Wrap`.
    return reinterpret_cast<const nlohmann::json&>(json);
}

const ConfigHelper::Json& Wrap(const nlohmann::json& json) {
    return reinterpret_cast<const ConfigHelper::Json&>(json);
}

[[noreturn]] void ThrowIsNot(const nlohmann::json& value, std::string_view expected) {
    throw std::invalid_argument(fmt::format("{} is not {}", value.dump(), expected));
}

}  // namespace

ConfigHelper::Cells::Cells(const Json& object, const std::type_info& owner) : object_(object), owner_(owner) {
    // Rejecting other values here lets `Find` take the object reference without checking again.
    if (!Unwrap(object).is_object()) ThrowIsNot(Unwrap(object), "an object");
}

// The result points into the parsed document and must not outlive the visitor call.
const ConfigHelper::Json* ConfigHelper::Cells::Find(std::string_view column) const {
    const auto& cells = Unwrap(object_).get_ref<const nlohmann::json::object_t&>();
    if (const auto cell = cells.find(column); cell != cells.end()) return &Wrap(cell->second);

    Error(
        fmt::format("{}找不到该字段:{} {}", Engine::TypeName(owner_), column, Unwrap(object_).dump(Indent)));
    return nullptr;
}

void ConfigHelper::ReadDocument(std::string_view text, const Visitor& read) {
    try {
        const auto document = nlohmann::json::parse(text);
        // The document dies when this function returns, so the visitor must copy what it keeps.
        // Its exceptions are caught here as well, which leaves a single record unset.
        read(Wrap(document));
    } catch (const std::exception& error) {
        Error(fmt::format("解析错误:{}", text));
        Error(error.what());
    }
}

void ConfigHelper::ReadRows(std::string_view text, const std::type_info& rowType, const Visitor& read) {
    ReadDocument(text, [&](const Json& table) {
        if (!Unwrap(table).is_array()) throw std::invalid_argument("A table must be an array");
        for (const auto& row : Unwrap(table)) {
            // Catching inside the loop keeps one bad row from ending the table.
            try {
                read(Wrap(row));
            } catch (const std::exception& error) {
                Error(fmt::format("配置表解析错误:{} {}\n{}", Engine::TypeName(rowType), row.dump(Indent),
                                  error.what()));
            }
        }
    });
}

bool ConfigHelper::ReadElements(const Json& array, const std::type_info& elementType, const Visitor& read) {
    try {
        if (!Unwrap(array).is_array()) ThrowIsNot(Unwrap(array), "an array");
        // The first bad element ends the loop, and the false result tells `ToArray` to drop the
        // elements already appended.
        for (const auto& element : Unwrap(array)) read(Wrap(element));
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Info(fmt::format("解析错误:{}[]", Engine::TypeName(elementType)));
        Engine::Log::Info(fmt::format("解析错误:{}", Unwrap(array).dump(Indent)));
        Error(error.what());
        return false;
    }
}

bool ConfigHelper::IsEmpty(const Json& json) {
    const auto& value = Unwrap(json);
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

bool ConfigHelper::ToBool(const Json& json) {
    // Numbers and texts go through `ToInteger`, so 2 counts as true and 0.5 throws.
    return Unwrap(json).is_boolean() ? Unwrap(json).get<bool>() : ToInteger(json) != 0;
}

int ConfigHelper::ToInteger(const Json& json) {
    const auto& value = Unwrap(json);
    if (value.is_string()) return StringExtend::GetInt(value.get_ref<const std::string&>());

    const double number = ToNumber(json);
    const int integer = Numeric::Saturate<int>(number);
    // Comparing as doubles catches both fractions and overflow: 1.5 was cut to 1, and
    // 3,000,000,000 does not fit an int.
    if (integer != number) ThrowIsNot(value, "a 32-bit integer");
    return integer;
}

double ConfigHelper::ToNumber(const Json& json) {
    const auto& value = Unwrap(json);
    if (value.is_string()) return StringExtend::GetFloat(value.get_ref<const std::string&>());
    if (!value.is_number()) ThrowIsNot(value, "a number");
    return value.get<double>();
}

std::string ConfigHelper::ToText(const Json& json) {
    const auto& value = Unwrap(json);
    if (value.is_structured()) ThrowIsNot(value, "a text");
    // Numbers and booleans keep their JSON spelling, so 5 becomes "5" and true becomes "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}
