#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// Shortens text by giving up its middle for "…". What fits is the caller's to say, by whatever measure it
/// has: a count of characters, a width in a font, or the lines that a laid-out item takes.
namespace Elide {

/// Whether a shortened text fits. It must take every shortening of a text that it takes.
using Fits = std::function<bool(std::u32string_view text)>;

inline constexpr char32_t Ellipsis = U'…';

/// `text` with its middle given up for "…", keeping `kept` of its characters: half of them, rounded down,
/// from its start and the rest from its end. A text of no more than `kept` characters stays whole.
std::u32string Middle(std::u32string_view text, std::size_t kept);
/// `text` whole if it fits, or else with its middle given up, keeping the most characters that fit; "…"
/// alone if none do.
std::u32string Middle(std::u32string_view text, const Fits& fits);

/// `path` whole if it fits, or else its first and last names with as many of the names next to them as fit,
/// taken from the two ends by turns, and "…" in the place of those left out between them. Where even the
/// first and the last do not fit, they lose their middles down to the same number of characters, and one
/// that is shorter than that stays whole.
std::u32string Path(std::u32string_view path, const Fits& fits);

}  // namespace Elide
