/*
 * Turns a quality into the colour of its texts, and wraps a text in that colour for display.
 */
#include "config/GameColor.h"

#include <fmt/format.h>

namespace GameColor {

std::string GetQualityColor(GameQualityType quality) {
    switch (quality) {
        case GameQualityType::Profound: return "#2FCC00";
        case GameQualityType::Spiritual: return "#5397FF";
        case GameQualityType::Immortal: return "#FF45F9";
        case GameQualityType::Taoist: return "#FB7107";
        case GameQualityType::Divine: return "#FF0010";
        default: return "#ffffff";
    }
}

std::string GetQualityColor(int quality) {
    // The enumeration is stored as an int, so it can hold any number. One without an enumerator,
    // such as 9, reaches the default case and comes out white.
    return GetQualityColor(GameQualityType{quality});
}

std::string WithQualityColor(std::string_view text, GameQualityType quality) {
    return fmt::format("<color={}>{}</color>", GetQualityColor(quality), text);
}

}  // namespace GameColor
