#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or the name of a basic colour.
    static std::optional<Color> Parse(std::string_view html);
    /// Eight upper-case digits, RRGGBBAA.
    std::string ToHex() const;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
