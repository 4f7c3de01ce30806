#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Reads numbers and the list cells of the game-data tables. A number may have white space around it and
/// one sign in front.
namespace StringExtend {

/// Cuts at every separator and keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view target, char separator);

std::optional<std::int32_t> TryGetInt(std::string_view target);
std::optional<std::int64_t> TryGetInt64(std::string_view target);

/// These throw for a text that is no number.
std::int32_t GetInt(std::string_view target);
float GetFloat(std::string_view target);

/// One number a piece, 0 for a piece that is no number. An empty text has no pieces.
std::vector<std::int32_t> GetIntArray(std::string_view target, char separator = '|');
std::vector<std::int32_t> GetIntCommaArray(std::string_view target, char separator = ',');
std::vector<float> GetFloatArray(std::string_view target, char separator = '|');

/// Reads "1,2|3" as {{1, 2}, {3}}.
std::vector<std::vector<std::int32_t>> SimpleSplit(std::string_view target);

/// Ten-thousandths as a whole percentage: 1250 is "13%".
std::string ToPercentage(std::int32_t value);

/// Reads a list of pairs: `separator1` stands between the pairs and `separator2` inside each.
template <class Parse1, class Parse2>
auto ParseString(std::string_view target, char separator1, char separator2, Parse1 parse1, Parse2 parse2) {
    std::vector<std::pair<decltype(parse1(std::string())), decltype(parse2(std::string()))>> pairs;
    for (const auto& piece : Split(target, separator1)) {
        const auto halves = Split(piece, separator2);
        if (halves.size() < 2) throw std::invalid_argument("Not a pair: " + piece);
        pairs.push_back({parse1(halves[0]), parse2(halves[1])});
    }
    return pairs;
}

/// Reads "1,2|3,4" strictly.
std::vector<std::pair<std::int32_t, std::int32_t>> Simple1ParseString(std::string_view target);

/// Joins `format(key, value)` of every entry.
template <class Dictionary, class Format>
std::string GetString(const Dictionary& dictionary, Format format, char separator) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += format(key, value);
        text += separator;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace StringExtend
