/*
 * Converts colours between HTML notation and float channels, with names resolved through a table
 * of codes that go back through the same parser.
 */
#include "engine/Color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"},  {"grey", "#808080"},   {"red", "#FF0000"},
    {"green", "#008000"},  {"blue", "#0000FF"},   {"yellow", "#FFFF00"}, {"cyan", "#00FFFF"},
    {"orange", "#FFA500"}, {"purple", "#800080"},
};

// std::fmax and std::fmin prefer a number to NaN, so NaN becomes 0. Halves round up here: 0.5 *
// 255 = 127.5 gives 128.
long ToByte(float channel) {
    return std::lround(std::fmin(std::fmax(channel, 0.f), 1.f) * 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
    for (const auto& [name, code] : NamedColors) {
        if (html == name) return Parse(code);
    }
    if (!html.starts_with('#')) return std::nullopt;

    const auto digits = html.substr(1);
    // More than four digits means two per channel. Five digits then fail the next check, as they
    // match neither 6 nor 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends one short and
        // is rejected.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Both widths reach the same scale: "8" is 8 / 15 and "88" is 136 / 255, each about 0.533.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace Engine
