/*
 * Turns label markup into runs of text in one style, and plain text into markup. Parser cuts its
 * input at opening brackets; Obey applies a tag to the open colours and link, or refuses it, and
 * what it refuses goes through Append as text.
 */
#include "engine/view/Markup.h"

#include <charconv>

namespace Engine::Markup {
namespace {

constexpr std::size_t LongestTag = 24;
constexpr std::string_view ColorTag = "color=";
constexpr std::string_view LinkTag = "link=";

std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "12" passes, while "12x" and an empty text do not.
    if (error != std::errc() || end != text.end()) return {};
    return number;
}

class Parser {
public:
    std::vector<Run> Parse(std::string_view rest) {
        while (!rest.empty()) {
            // The search for the closing bracket stops after LongestTag characters, so a stray
            // opening bracket does not scan all the rest.
            const auto close = rest.starts_with('<') ? rest.substr(0, LongestTag).find('>') : rest.npos;
            if (close != rest.npos && Obey(rest.substr(1, close - 1))) {
                rest.remove_prefix(close + 1);
                continue;
            }
            // Searching from index 1 takes a refused bracket along as text, so each pass consumes
            // at least one character and the loop ends.
            const auto text = rest.substr(0, rest.find('<', 1));
            Append(text);
            rest.remove_prefix(text.size());
        }
        return std::move(runs_);
    }

private:
    /// False if it is no tag after all.
    bool Obey(std::string_view tag) {
        if (tag == "lt") {
            Append("<");
        } else if (tag.starts_with(ColorTag)) {
            const auto color = Color::Parse(tag.substr(ColorTag.size()));
            if (!color) return false;
            colors_.push_back(*color);
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (tag.starts_with(LinkTag) && !link_) {
            // Links do not nest, so link_ is empty here and a malformed number leaves it so.
            link_ = ParseNumber(tag.substr(LinkTag.size()));
            return link_.has_value();
        } else if (tag == "/link" && link_) {
            link_.reset();
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view text) {
        const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        // A new run starts only where the style differs, so text on both sides of an lt tag stays
        // in one run.
        if (runs_.empty() || runs_.back().color != color || runs_.back().link != link_) {
            runs_.push_back({.color = color, .link = link_});
        }
        runs_.back().text += text;
    }

    std::vector<Run> runs_;
    std::vector<Color> colors_;
    std::optional<int> link_;
};

}  // namespace

std::vector<Run> Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string Plain(std::string_view markup) {
    std::string text;
    for (const auto& run : Parse(markup)) text += run.text;
    return text;
}

std::string Literal(std::string_view text) {
    std::string markup;
    for (const char letter : text) {
        markup += letter;
        // The bracket just added becomes the start of an lt tag, which Obey turns back into one
        // bracket.
        if (letter == '<') markup += "lt>";
    }
    return markup;
}

}  // namespace Engine::Markup
