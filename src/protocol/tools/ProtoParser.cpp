/*
 * Extracts a schema's outline by plain text search, without a grammar. Parse strips comments
 * first, then the package and enumeration readers each scan the result from its start. They share
 * TakeUntil, which shortens the view it is given, so their loops advance by consuming text. The
 * views point into the stripped text, and names are copied into strings before it goes out of
 * scope.
 */
#include "protocol/tools/ProtoParser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr auto Nowhere = std::string_view::npos;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    return first == Nowhere ? std::string_view()
                            : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// Takes what precedes `mark` off the front of `text`, along with the mark.
std::optional<std::string_view> TakeUntil(std::string_view& text, std::string_view mark) {
    const auto at = text.find(mark);
    if (at == Nowhere) return std::nullopt;
    const auto front = text.substr(0, at);
    text.remove_prefix(at + mark.size());
    return front;
}

/// Only a block with neither a slash nor a star inside counts as a comment.
std::string WithoutBlockComments(std::string_view text) {
    std::string kept;
    while (const auto before = TakeUntil(text, "/*")) {
        kept += *before;
        const auto end = text.find_first_of("/*");
        if (end != Nowhere && text.substr(end).starts_with("*/")) {
            text.remove_prefix(end + 2);
        } else {
            kept += "/*";
        }
    }
    return kept += text;
}

std::string WithoutLineComments(std::string_view text) {
    std::string kept;
    while (const auto before = TakeUntil(text, "//")) {
        kept += *before;
        // The newline stays, so that the next line does not join this one; a comment on the last
        // line runs to the end of the text.
        text.remove_prefix(std::min(text.find('\n'), text.size()));
    }
    return kept += text;
}

std::int32_t ParseNumber(std::string_view text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12x" stops at the x and throws, as do empty text and
    // values beyond 32 bits.
    if (error != std::errc() || stop != end)
        throw std::invalid_argument("Not a number: " + std::string(text));
    return number;
}

std::vector<ProtoEnum::Field> ParseFields(std::string_view body) {
    std::vector<ProtoEnum::Field> fields;
    while (!body.empty()) {
        const auto terminated = TakeUntil(body, ";");
        // A last piece without a semicolon empties the body, which ends the loop.
        auto piece = terminated ? *terminated : std::exchange(body, {});
        // "A = 0; B = 5; " gives A and B; the trailing blank has no equals sign and is skipped.
        if (std::ranges::count(piece, '=') != 1) continue;
        const std::string key(Trim(*TakeUntil(piece, "=")));
        fields.push_back({key, ParseNumber(Trim(piece))});
    }
    return fields;
}

std::string ParsePackage(std::string_view text) {
    if (!TakeUntil(text, "package")) return {};
    return std::string(Trim(TakeUntil(text, ";").value_or("")));
}

std::vector<ProtoEnum> ParseEnums(std::string_view text) {
    std::vector<ProtoEnum> enums;
    while (TakeUntil(text, "enum")) {
        auto block = TakeUntil(text, "}");
        if (!block) break;
        if (const auto name = TakeUntil(*block, "{"))
            enums.push_back({std::string(Trim(*name)), ParseFields(*block)});
    }
    return enums;
}

}  // namespace

Proto ProtoParser::Parse(std::string_view text) {
    const std::string code = WithoutLineComments(WithoutBlockComments(text));
    return {.Package = ParsePackage(code), .Enums = ParseEnums(code)};
}
