/*
 * Turns records into JSON rows and back. WriteRow and ReadRow both walk a record with VisitFields,
 * so its field declarations alone settle which members a row has, and in what order they are
 * written. The overloads of Write and Read are picked by field type and call one another for
 * pairs, lists and nested records. The writer gathers everything in one string, while the reader
 * passes views into the row's text, which must outlive the call. The reader trusts the syntax, so
 * the text must have passed its check first.
 */
#include "store/json/Row.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "store/Records.h"
#include "store/json/JsonText.h"

namespace Stored {
namespace {

using Json = nlohmann::json;

template <class T>
concept Record = std::derived_from<T, GuidData>;
template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Writes the values of one row as indented JSON.
class RowWriter {
public:
    std::string Take() { return std::move(text_); }

    // A bool is also std::integral, but this overload wins because a non-template is preferred on
    // an equal match.
    void Write(bool value) { text_ += value ? "true" : "false"; }
    void Write(std::integral auto value) { text_ += fmt::format_int(value).c_str(); }
    void Write(Enumeration auto value) { Write(ToInt(value)); }

    void Write(const Text& value) {
        // The replace handler puts U+FFFD in place of bytes that are not UTF-8, where the default
        // handler would throw.
        text_ += value ? Json(*value).dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
    }

    template <class T>
    void Write(const std::pair<T, T>& pair) {
        Open('{');
        Member("Item1", pair.first);
        Member("Item2", pair.second);
        Close('}');
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Open('[');
        for (const auto& element : list) {
            NextLine();
            Write(element);
        }
        Close(']');
    }

    template <Record T>
    void Write(const T& record) {
        Open('{');
        VisitFields<T>(record,
                       [this](std::string_view name, const auto& field) { this->Member(name, field); });
        Close('}');
    }

private:
    void Member(std::string_view name, const auto& value) {
        NextLine();
        // The name is appended unescaped, so a field name must hold nothing that JSON escapes.
        text_.append("\"").append(name).append("\": ");
        Write(value);
    }

    // One flag serves all levels: only the innermost open bracket can still be empty, since
    // opening it already counted as an element of the one around it. Close clears the flag, so the
    // next sibling gets its comma.
    void Open(char bracket) {
        text_ += bracket;
        ++depth_;
        isEmpty_ = true;
    }

    void NextLine() {
        if (!std::exchange(isEmpty_, false)) text_ += ',';
        JsonText::NewLine(text_, depth_);
    }

    void Close(char bracket) {
        // Lowered first, so the bracket lines up with the line that opened it. An empty list gets
        // no new line and stays "[]".
        --depth_;
        if (!std::exchange(isEmpty_, false)) JsonText::NewLine(text_, depth_);
        text_ += bracket;
    }

    std::string text_;
    // A row's members stand at depth 4 and its closing bracket at 3.
    int depth_ = RowDepth;
    bool isEmpty_ = false;
};

/// Reads the values of one row from its text, and throws at the first that does not fit its field. Only
/// the members that are fields are read: the others are stepped over as text and never built, however
/// large. As in any JSON object, the last of two members with one name is the one that counts.
class RowReader {
public:
    explicit RowReader(std::string_view table) : table_(table) {}

    void Read(std::string_view json, bool& value) {
        Expect(json == "true" || json == "false");
        value = json == "true";
    }

    /// A number with a fraction or an exponent, or beyond 64 bits, is no integer, whatever its value.
    template <std::integral T>
    void Read(std::string_view json, T& value) {
        const auto integer = JsonText::IntegerOf(json);
        Expect(integer.has_value());
        std::visit(
            [&](auto wide) {
                // Checked before the cast, which would turn -1 into 4294967295 for a 32-bit
                // unsigned field.
                Expect(std::in_range<T>(wide));
                value = static_cast<T>(wide);
            },
            *integer);
    }

    template <Enumeration T>
    void Read(std::string_view json, T& value) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    }

    void Read(std::string_view json, Text& value) {
        Expect(json.starts_with('"') || json == "null");
        value = json == "null" ? Text() : JsonText::Unquote(json);
    }

    template <class T>
    void Read(std::string_view json, std::pair<T, T>& pair) {
        Expect(json.starts_with('{'));
        constexpr std::array<std::string_view, 2> names = {"Item1", "Item2"};
        const auto values = Members(json, names);
        Member(values[0], names[0], pair.first);
        Member(values[1], names[1], pair.second);
    }

    template <class T>
    void Read(std::string_view json, std::vector<T>& list) {
        Expect(json.starts_with('[') || json == "null");
        // Null leaves the list as it is, which is empty in a record fresh from Blank.
        if (json == "null") return;
        JsonText::VisitParts(json, [&](std::string_view element) {
            Read(element, list.emplace_back(Blank<T>()));
            return true;
        });
    }

    template <Record T>
    void Read(std::string_view json, T& record) {
        Expect(json.starts_with('{'));
        static const auto names = FieldNames<T>();
        const auto values = Members(json, names);
        // Values are matched by position: FieldNames and this walk visit the fields in the same
        // order, so the counter must advance for absent members too.
        std::size_t field = 0;
        VisitFields<T>(record,
                       [&](std::string_view name, auto& value) { Member(values[field++], name, value); });
    }

    // FromRow leaves guid at 0 and draws no identifier; an ordinary constructor would use one up
    // for each row read.
    template <class T>
    static T Blank() {
        if constexpr (Record<T>) {
            return T(FromRow{});
        } else {
            return {};
        }
    }

private:
    template <Record T>
    static std::vector<std::string_view> FieldNames() {
        // These views are kept after `blank` is gone, so the names must not be stored inside the
        // record.
        std::vector<std::string_view> names;
        auto blank = Blank<T>();
        VisitFields<T>(blank, [&](std::string_view name, const auto&) { names.push_back(name); });
        return names;
    }

    /// The value of each of `names` in `object`, or an empty view where it has none.
    static std::vector<std::string_view> Members(std::string_view object,
                                                 std::span<const std::string_view> names) {
        std::vector<std::string_view> values(names.size());
        std::optional<std::size_t> field;
        bool isName = true;
        std::string scratch;
        JsonText::VisitParts(object, [&](std::string_view part) {
            // Parts come as name, value, name, value. With "lv" as the one wanted name, {"lv": 3,
            // "x": 5} sets field to 0, stores "3", then clears field at "x" so that "5" is
            // dropped.
            if (std::exchange(isName, !isName)) {
                const auto found = std::ranges::find(names, JsonText::Unquote(part, scratch));
                field = found == names.end() ? std::nullopt : std::optional(found - names.begin());
            } else if (field) {
                // Only the view is replaced here and nothing is read yet, so a list given twice is
                // not filled twice.
                values[*field] = part;
            }
            return true;
        });
        return values;
    }

    void Member(std::string_view json, std::string_view name, auto& value) {
        // Set before reading, so that an error names this member, or the innermost one if the
        // value is itself a record or pair.
        member_ = name;
        if (!json.empty()) Read(json, value);
    }

    void Expect(bool fits) const {
        if (!fits) throw std::runtime_error(fmt::format("A row of {} has a bad {}", table_, member_));
    }

    std::string_view table_;
    // Stands until the first member is read, so a row that is no object is reported as having a
    // bad shape.
    std::string_view member_ = "shape";
};

}  // namespace

template <class T>
std::string WriteRow(const T& record) {
    RowWriter writer;
    writer.Write(record);
    return writer.Take();
}

template <class T>
T ReadRow(std::string_view row) {
    auto record = RowReader::Blank<T>();
    RowReader(T::FullName).Read(row, record);
    return record;
}

// The templates are defined only here, so a class outside TABLE_RECORDS compiles elsewhere but
// fails to link.
#define INSTANTIATE(Name, ...)                             \
    template std::string WriteRow(const GameLogic::Name&); \
    template GameLogic::Name ReadRow(std::string_view);
TABLE_RECORDS(INSTANTIATE)
#undef INSTANTIATE

}  // namespace Stored
