#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Cuts JSON text without turning it into values, so that no digit or escape of it changes.
namespace Stored::JsonText {

inline constexpr int MaxDepth = 64;

/// Throws unless `text` is one JSON value that nests at most `MaxDepth` deep. Returns the value without the
/// space around it. The other functions take only such text, or parts of it.
std::string_view Check(std::string_view text);

/// The elements of an array, or the names and values of an object in turn.
std::vector<std::string_view> Parts(std::string_view container);

/// Calls `visit` with the parts of `container` in the order of `Parts`, until it returns false. Holds none
/// of them, so a container of any length costs no memory.
void VisitParts(std::string_view container, const std::function<bool(std::string_view part)>& visit);

/// Whether `container` has more than `most` parts. Stops counting there.
bool HasMoreParts(std::string_view container, std::size_t most);

/// The text that the JSON string `quoted` stands for.
std::string Unquote(std::string_view quoted);
/// The same as a view: into `quoted` itself when it holds no escape, as most do, or else into `scratch`.
std::string_view Unquote(std::string_view quoted, std::string& scratch);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// An integer as the JSON library holds it: a negative one in 64 signed bits, any other in 64 unsigned bits.
using Integer = std::variant<std::int64_t, std::uint64_t>;

/// The integer that the value `json` is, or nothing if it is no number, or a number with a fraction or an
/// exponent (whatever its value), or an integer beyond 64 bits.
std::optional<Integer> IntegerOf(std::string_view json);

/// Appends a line break and the indentation of `depth` levels.
void NewLine(std::string& text, int depth);

}  // namespace Stored::JsonText
