#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// How a stored record declares its fields. The row reader and the row writer both walk that declaration,
/// so the names and the order of the fields are the save format.
namespace Stored {

/// Selects the constructor that draws no identifier, because a row is about to supply it.
struct FromRow {};

/// A text that may be unset. An unset one is stored as null.
using Text = std::optional<std::string>;
using IntPair = std::pair<std::int32_t, std::int32_t>;
using UintPair = std::pair<std::uint32_t, std::uint32_t>;

/// A field is found by the line it stands on, counted from its record's STORED_RECORD.
template <int Offset>
struct Line {};
inline constexpr int MaxLines = 48;

template <class Class, int Offset, class Record, class Visitor>
void VisitLine(Record& record, Visitor& visit) {
    if constexpr (requires { Class::VisitField(Line<Offset>{}, record, visit); }) {
        Class::VisitField(Line<Offset>{}, record, visit);
    }
}

/// Calls `visit(name, field)` for the fields of `Class` as declared, then for those of its bases, and last
/// for the identifier.
template <class Class, class Record, class Visitor>
void VisitFields(Record& record, Visitor&& visit) {
    if constexpr (requires { typename Class::BaseRecord; }) {
        [&]<int... Offsets>(std::integer_sequence<int, Offsets...>) {
            (VisitLine<Class, Offsets>(record, visit), ...);
        }
        (std::make_integer_sequence<int, MaxLines>{});
        VisitFields<typename Class::BaseRecord>(record, visit);
    } else {
        visit("guid", record.guid);
    }
}

}  // namespace Stored

/// Opens the field list of the record class `Name`.
#define STORED_RECORD(Name, Base)                                    \
    using BaseRecord = Base;                                         \
    static constexpr std::string_view FullName = "GameLogic." #Name; \
    static constexpr int FirstLine = __LINE__;                       \
    static void VisitField() = delete;                               \
    explicit Name(Stored::FromRow tag) : Base(tag) {}                \
    static_assert(true)

/// Declares one field, optionally with the value it starts at. Each stands on a line of its own.
#define STORED_FIELD(Type, name, ...)                                                       \
    Type name{__VA_ARGS__};                                                                 \
    static void VisitField(Stored::Line<__LINE__ - FirstLine>, auto& record, auto& visit) { \
        visit(#name, record.name);                                                          \
    }                                                                                       \
    static_assert(__LINE__ - FirstLine < Stored::MaxLines)
