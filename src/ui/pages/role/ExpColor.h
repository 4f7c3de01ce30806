#pragma once

#include "config/GameColor.h"

/// The colour of a figure of cultivation: pure green while all is well with it, else the colour of warnings.
constexpr Engine::Color GetExpColor(bool isGood) {
    return isGood ? Engine::Color{0, 1, 0, 1} : GameColor::TipColor;
}
