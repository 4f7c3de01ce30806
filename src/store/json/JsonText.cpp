/*
 * Cuts JSON into views by following quotes and brackets alone. Check must come first, because the
 * cutting functions do not detect malformed text. VisitParts is the core that Parts and
 * HasMoreParts build on, and it takes tokens and whole values off the front of a shrinking view.
 * The views last only as long as the text they point into.
 */
#include "store/json/JsonText.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "store/json/JsonValidator.h"

namespace Stored::JsonText {
namespace {

constexpr std::string_view Space = " \t\r\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Punctuation = "{}[],:";
constexpr std::string_view WordEnd = " \t\r\n{}[],:";

bool Opens(std::string_view token) {
    return token == "{" || token == "[";
}

bool Closes(std::string_view token) {
    return token == "}" || token == "]";
}

std::size_t TokenLength(std::string_view text) {
    if (Punctuation.find(text.front()) != text.npos) return 1;
    // A number or keyword may run to the end of the text, where the search finds nothing and the
    // size is used instead.
    if (text.front() != '"') return std::min(text.find_first_of(WordEnd), text.size());

    // A backslash is skipped with the character after it, so an escaped quote does not end the
    // string.
    std::size_t end = 1;
    while (text.at(end) != '"') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
}

/// Takes a string, a number, a keyword or one punctuation mark off the front of `rest`. Empty at the end.
std::string_view NextToken(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(Space), rest.size()));
    const auto token = rest.substr(0, rest.empty() ? 0 : TokenLength(rest));
    rest.remove_prefix(token.size());
    return token;
}

/// Takes one whole value off the front of `rest`. Containers are skipped a character at a time rather than a
/// token at a time: a long list of tiny elements is where a hostile text would put its weight.
std::string_view NextValue(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(Space), rest.size()));
    if (rest.empty() || !Opens(rest.substr(0, 1))) return NextToken(rest);

    int depth = 0;
    std::size_t end = 0;
    do {
        // Brackets inside strings are not counted: `[1,"]"],2` yields `[1,"]"]`. One depth serves
        // both kinds of bracket, since Check has already matched them.
        const char c = rest.at(end++);
        if (c == '"') {
            while (rest.at(end) != '"') end += rest[end] == '\\' ? 2 : 1;
            ++end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    } while (depth > 0);
    const auto value = rest.substr(0, end);
    rest.remove_prefix(end);
    return value;
}

}  // namespace

std::string_view Check(std::string_view text) {
    // The parser takes a zero byte for the end of its input.
    if (text.find('\0') != text.npos) throw std::runtime_error("The text is not JSON");
    // The validator does not count the mark as space and would refuse the text.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return Validator(text).Run();
}

std::vector<std::string_view> Parts(std::string_view container) {
    std::vector<std::string_view> parts;
    VisitParts(container, [&](std::string_view part) {
        parts.push_back(part);
        return true;
    });
    return parts;
}

void VisitParts(std::string_view container, const std::function<bool(std::string_view part)>& visit) {
    NextToken(container);
    // Looks ahead on a copy, so that the first value is still there if the container is not empty.
    if (auto inside = container; Closes(NextToken(inside))) return;
    do {
        // The token taken after a part may be a comma or a colon alike, so {"a":1,"b":[2]} gives
        // "a", 1, "b" and [2].
        if (!visit(NextValue(container))) return;
    } while (!Closes(NextToken(container)));
}

bool HasMoreParts(std::string_view container, std::size_t most) {
    std::size_t count = 0;
    // With `most` at 2, the third part makes the count 3 and ends the walk. In an object, names
    // and values count separately.
    VisitParts(container, [&](std::string_view) { return ++count <= most; });
    return count > most;
}

std::string Unquote(std::string_view quoted) {
    std::string scratch;
    return std::string(Unquote(quoted, scratch));
}

std::string_view Unquote(std::string_view quoted, std::string& scratch) {
    if (quoted.find('\\') == quoted.npos) return quoted.substr(1, quoted.size() - 2);
    scratch = nlohmann::json::parse(quoted).get<std::string>();
    return scratch;
}

std::optional<Integer> IntegerOf(std::string_view json) {
    if (json.empty() || !(json.front() == '-' || IsDigit(json.front()))) return std::nullopt;
    const auto read = [json](auto wide) -> std::optional<Integer> {
        const auto* const end = json.data() + json.size();
        const auto result = std::from_chars(json.data(), end, wide);
        // Reading stops at a full stop or an exponent, so 1.0 and 1e3 leave characters over and
        // give nothing, as does an integer out of range.
        if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
        return wide;
    };
    return json.front() == '-' ? read(std::int64_t{}) : read(std::uint64_t{});
}

void NewLine(std::string& text, int depth) {
    constexpr std::size_t spacesPerLevel = 2;
    text += '\n';
    // `depth` must not be negative, as the product is unsigned. A depth of 3 gives six spaces.
    text.append(depth * spacesPerLevel, ' ');
}

}  // namespace Stored::JsonText
