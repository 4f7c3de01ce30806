#pragma once

#include <string>
#include <string_view>

#include "config/GameEnums.h"
#include "engine/Color.h"

/// The colours that texts are written in.
namespace GameColor {

inline constexpr char White[] = "#FFFFFF";
inline constexpr char Green[] = "#00BB00";
inline constexpr char Blue[] = "#0072E3";
inline constexpr char Red[] = "#FF5D5D";
inline constexpr char Grey[] = "#77787b";
inline constexpr char Cyan[] = "#40835e";

inline constexpr Engine::Color GreenColor{0, 0.733f, 0, 1};
/// Errors and unmet conditions.
inline constexpr Engine::Color TipColor{1, 0.363f, 0.363f, 1};
/// Stands in for white where a name is drawn on a light ground.
inline constexpr Engine::Color ItemGreyColor{0.3f, 0.3f, 0.3f, 1};
inline constexpr Engine::Color LockColor{1, 0.363f, 0.363f, 1};

/// As "#RRGGBB"; white for ordinary and unknown qualities.
std::string GetQualityColor(GameQualityType quality);
std::string GetQualityColor(int quality);

/// `text` inside the colour tag of `quality`.
std::string WithQualityColor(std::string_view text, GameQualityType quality);

}  // namespace GameColor
