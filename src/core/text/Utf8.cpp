#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Utf8 {
namespace {

using namespace std::string_view_literals;

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstAstral = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= HighSurrogates && unit < LowSurrogates;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= LowSurrogates && unit < LowSurrogates + SurrogateCount;
}

unsigned char TakeByte(std::string_view& text) {
    const unsigned char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

/// A malformed sequence gives nothing, and is taken as far as it could still have become a character.
std::optional<char32_t> TryTakeFirst(std::string_view& text) {
    const auto first = TakeByte(text);
    if (first < 0x80) return first;
    if (first < 0xC2 || first > 0xF4) return std::nullopt;

    // The range of the second byte rules out overlong forms, surrogates and values past the last character.
    unsigned char lowest = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    unsigned char highest = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    const int following = first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
    char32_t character = first & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty()) return std::nullopt;
        const unsigned char next = text.front();
        if (next < lowest || next > highest) return std::nullopt;
        character = character << 6 | (TakeByte(text) & 0x3F);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

struct WideEncoding {
    std::string_view mark;  // As long as one unit.
    bool isBigEndian;

    char32_t UnitAt(std::string_view bytes) const {
        char32_t unit = 0;
        for (std::size_t i = 0; i < mark.size(); ++i) {
            unit = unit << 8 | static_cast<unsigned char>(bytes[isBigEndian ? i : mark.size() - 1 - i]);
        }
        return unit;
    }

    std::string Read(std::string_view bytes) const {
        const auto width = mark.size();
        std::string text;
        while (bytes.size() >= width) {
            auto unit = UnitAt(bytes);
            bytes.remove_prefix(width);
            if (width == 2 && IsHighSurrogate(unit) && bytes.size() >= 2 && IsLowSurrogate(UnitAt(bytes))) {
                unit =
                    FirstAstral + (unit - HighSurrogates) * SurrogateCount + (UnitAt(bytes) - LowSurrogates);
                bytes.remove_prefix(width);
            }
            Append(text, unit);
        }
        if (!bytes.empty()) Append(text, Replacement);
        return text;
    }
};

constexpr auto Utf8Mark = "\xEF\xBB\xBF"sv;
// The 32-bit marks come first, since one of them begins with a 16-bit one.
constexpr std::array WideEncodings{
    WideEncoding{"\xFF\xFE\0\0"sv, false},
    WideEncoding{"\0\0\xFE\xFF"sv, true},
    WideEncoding{"\xFF\xFE"sv, false},
    WideEncoding{"\xFE\xFF"sv, true},
};

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    return TryTakeFirst(text).value_or(Replacement);
}

void Append(std::string& text, char32_t character) {
    if (character > LastCharacter || IsHighSurrogate(character) || IsLowSurrogate(character)) {
        character = Replacement;
    }
    constexpr std::array<char32_t, 4> Prefixes{0x00, 0xC0, 0xE0, 0xF0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= FirstAstral);
    text += static_cast<char>(Prefixes[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const auto character : characters) Append(text, character);
    return text;
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        if (!TryTakeFirst(text)) return false;
    }
    return true;
}

std::string Sanitize(std::string text) {
    if (IsValid(text)) return text;
    return Encode(Decode(text));
}

std::string FromFileBytes(std::string bytes) {
    for (const auto& encoding : WideEncodings) {
        if (!bytes.starts_with(encoding.mark)) continue;
        return encoding.Read(std::string_view(bytes).substr(encoding.mark.size()));
    }
    if (bytes.starts_with(Utf8Mark)) bytes.erase(0, Utf8Mark.size());
    return Sanitize(std::move(bytes));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

std::string_view Left(std::string_view text, std::size_t count) {
    auto rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

bool IsWhiteSpace(char32_t character) {
    constexpr auto Others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000"sv;
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           Others.find(character) != Others.npos;
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (auto rest = text; !rest.empty();) {
        const auto position = text.size() - rest.size();
        if (IsWhiteSpace(TakeFirst(rest))) continue;
        begin = std::min(begin, position);
        end = text.size() - rest.size();
    }
    return text.substr(begin, end - begin);
}

}  // namespace Utf8
