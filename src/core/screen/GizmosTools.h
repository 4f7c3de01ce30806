#pragma once

#include <span>

#include "engine/Vector2.h"

namespace GizmosTools {

/// Draws the closed line through at least two points over this frame.
void DrawLines(std::span<const Engine::Vector2> points);

}  // namespace GizmosTools
