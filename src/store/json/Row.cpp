#include "store/json/Row.h"

#include <fmt/format.h>

#include <concepts>
#include <nlohmann/json.hpp>
#include <stdexcept>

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

    void Write(bool value) { text_ += value ? "true" : "false"; }
    void Write(std::integral auto value) { text_ += fmt::format_int(value).c_str(); }
    void Write(Enumeration auto value) { Write(ToInt(value)); }

    void Write(const Text& value) {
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
        text_.append("\"").append(name).append("\": ");
        Write(value);
    }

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
        --depth_;
        if (!std::exchange(isEmpty_, false)) JsonText::NewLine(text_, depth_);
        text_ += bracket;
    }

    std::string text_;
    int depth_ = RowDepth;
    bool isEmpty_ = false;
};

/// Reads the values of one row, and throws at the first that does not fit its field.
class RowReader {
public:
    explicit RowReader(std::string_view table) : table_(table) {}

    void Read(const Json& json, bool& value) {
        Expect(json.is_boolean());
        value = json.get<bool>();
    }

    template <std::integral T>
    void Read(const Json& json, T& value) {
        Expect(json.is_number_integer());
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : std::in_range<T>(json.get<std::int64_t>()));
        value = json.get<T>();
    }

    template <Enumeration T>
    void Read(const Json& json, T& value) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    }

    void Read(const Json& json, Text& value) {
        Expect(json.is_string() || json.is_null());
        value = json.is_null() ? Text() : json.get<std::string>();
    }

    template <class T>
    void Read(const Json& json, std::pair<T, T>& pair) {
        Expect(json.is_object());
        Member(json, "Item1", pair.first);
        Member(json, "Item2", pair.second);
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) {
        Expect(json.is_array() || json.is_null());
        for (const auto& element : json) Read(element, list.emplace_back(Blank<T>()));
    }

    template <Record T>
    void Read(const Json& json, T& record) {
        Expect(json.is_object());
        VisitFields<T>(record, [&](std::string_view name, auto& field) { Member(json, name, field); });
    }

    template <class T>
    static T Blank() {
        if constexpr (Record<T>) {
            return T(FromRow{});
        } else {
            return {};
        }
    }

private:
    void Member(const Json& object, std::string_view name, auto& value) {
        member_ = name;
        if (const auto found = object.find(name); found != object.end()) Read(*found, value);
    }

    void Expect(bool fits) const {
        if (!fits) throw std::runtime_error(fmt::format("A row of {} has a bad {}", table_, member_));
    }

    std::string_view table_;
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
    RowReader(T::FullName).Read(Json::parse(row), record);
    return record;
}

#define INSTANTIATE(Name, ...)                             \
    template std::string WriteRow(const GameLogic::Name&); \
    template GameLogic::Name ReadRow(std::string_view);
TABLE_RECORDS(INSTANTIATE)
#undef INSTANTIATE

}  // namespace Stored
