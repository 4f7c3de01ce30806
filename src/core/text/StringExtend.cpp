#include "core/text/StringExtend.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/maths/Numeric.h"
#include "core/text/NumberText.h"

namespace StringExtend {
namespace {

template <class Number>
std::optional<Number> TryRead(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Read(std::string_view text) {
    if (const auto number = TryRead<Number>(text)) return *number;
    throw std::invalid_argument(fmt::format("Not a number: \"{}\"", text));
}

template <class Number>
std::vector<Number> ReadArray(std::string_view text, char separator) {
    std::vector<Number> numbers;
    if (text.empty()) return numbers;
    for (const auto& piece : Split(text, separator)) numbers.push_back(TryRead<Number>(piece).value_or(0));
    return numbers;
}

}  // namespace

std::vector<std::string> Split(std::string_view target, char separator) {
    std::vector<std::string> pieces;
    for (auto end = target.find(separator); end != target.npos; end = target.find(separator)) {
        pieces.emplace_back(target.substr(0, end));
        target.remove_prefix(end + 1);
    }
    pieces.emplace_back(target);
    return pieces;
}

std::optional<std::int32_t> TryGetInt(std::string_view target) {
    return TryRead<std::int32_t>(target);
}

std::optional<std::int64_t> TryGetInt64(std::string_view target) {
    return TryRead<std::int64_t>(target);
}

std::int32_t GetInt(std::string_view target) {
    return Read<std::int32_t>(target);
}

float GetFloat(std::string_view target) {
    return Read<float>(target);
}

std::vector<std::int32_t> GetIntArray(std::string_view target, char separator) {
    return ReadArray<std::int32_t>(target, separator);
}

std::vector<std::int32_t> GetIntCommaArray(std::string_view target, char separator) {
    return GetIntArray(target, separator);
}

std::vector<float> GetFloatArray(std::string_view target, char separator) {
    return ReadArray<float>(target, separator);
}

std::vector<std::vector<std::int32_t>> SimpleSplit(std::string_view target) {
    std::vector<std::vector<std::int32_t>> entries;
    for (const auto& piece : Split(target, '|')) entries.push_back(GetIntArray(piece, ','));
    return entries;
}

std::string ToPercentage(std::int32_t value) {
    return NumberText::Percent(static_cast<float>(value) / Numeric::TenThousand);
}

std::vector<std::pair<std::int32_t, std::int32_t>> Simple1ParseString(std::string_view target) {
    return ParseString(target, '|', ',', GetInt, GetInt);
}

}  // namespace StringExtend
