#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Turns JSON text into rows and records (see `ConfigRecord`). It logs what it cannot read and goes on.
class ConfigHelper {
public:
    /// A parsed JSON value.
    struct Json;

    /// The cells of one JSON object, on their way into an object of the class `owner`.
    class Cells {
    public:
        Cells(const Json& object, const std::type_info& owner);
        /// Logs a column that the object lacks.
        const Json* Find(std::string_view column) const;

    private:
        const Json& object_;
        const std::type_info& owner_;
    };

    /// Refills `rows` from a JSON array, leaving out the elements that are no `T`.
    template <class T, class Base>
    static void ReadConfig(std::string_view text, std::vector<std::unique_ptr<Base>>& rows) {
        rows.clear();
        ReadRows(text, typeid(T),
                 [&](const Json& row) { rows.push_back(std::make_unique<T>(ToRecord<T>(row))); });
    }

    /// Reads one JSON object.
    template <class T>
    static std::optional<T> ReadConfig(std::string_view text) {
        std::optional<T> record;
        ReadDocument(text, [&](const Json& json) { record = ToRecord<T>(json); });
        return record;
    }

    /// Null and the empty text give the zero value of `T`. A bad array is logged and left empty; any other
    /// bad value throws.
    template <class T>
    static T JsonToObject(const Json& json) {
        if (IsEmpty(json)) return T{};
        if constexpr (std::is_same_v<T, std::string>) {
            return ToText(json);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToNumber(json));
        } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            return static_cast<T>(ToInteger(json));
        } else if constexpr (requires { typename T::value_type; }) {
            return ToArray<typename T::value_type>(json);
        } else {
            return ToRecord<T>(json);
        }
    }

private:
    using Visitor = std::function<void(const Json&)>;

    template <class T>
    static T ToRecord(const Json& json) {
        const Cells cells(json, typeid(T));
        T record(cells);
        record.cells_ = nullptr;
        return record;
    }

    template <class T>
    static std::vector<T> ToArray(const Json& json) {
        std::vector<T> array;
        const auto append = [&](const Json& element) { array.push_back(JsonToObject<T>(element)); };
        if (!ReadElements(json, typeid(T), append)) array.clear();
        return array;
    }

    static void ReadDocument(std::string_view text, const Visitor& read);
    static void ReadRows(std::string_view text, const std::type_info& rowType, const Visitor& read);
    static bool ReadElements(const Json& array, const std::type_info& elementType, const Visitor& read);

    static bool IsEmpty(const Json& json);
    static bool ToBool(const Json& json);
    static int ToInteger(const Json& json);
    static double ToNumber(const Json& json);
    static std::string ToText(const Json& json);
};
