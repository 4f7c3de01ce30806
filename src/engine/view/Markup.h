#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

/// The tags that a label understands: <color=#RRGGBBAA>…</color>, <link=N>…</link>, and <lt> for a "<" that
/// opens no tag. Everything else, a malformed tag included, is text.
namespace Engine::Markup {

/// A stretch of text in one style.
struct Run {
    std::string text;
    std::optional<Color> color;
    std::optional<int> link;
};

std::vector<Run> Parse(std::string_view markup);

/// What a reader sees, without the tags.
std::string Plain(std::string_view markup);

/// Markup that shows `text` exactly as it is. For anything that another player wrote.
std::string Literal(std::string_view text);

}  // namespace Engine::Markup
