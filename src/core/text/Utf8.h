#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters in UTF-8 text. Every function accepts any bytes and reads a malformed sequence as U+FFFD.
namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
/// The text with its malformed sequences replaced.
std::string Sanitize(std::string text);
/// The text of a file: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped.
std::string FromFileBytes(std::string bytes);

/// The number of characters.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Left(std::string_view text, std::size_t count);

bool IsWhiteSpace(char32_t character);
/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

}  // namespace Utf8
