/*
 * Adds one screen line per point, each running to the next point.
 */
#include "core/screen/GizmosTools.h"

#include <stdexcept>

#include "engine/view/Screen.h"

void GizmosTools::DrawLines(std::span<const Engine::Vector2> points) {
    if (points.size() < 2) throw std::invalid_argument("DrawLines必须有两个点以上才能绘制!");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder leads the last point back to the first.
        Engine::Screen::Current().lines.push_back({points[i], points[(i + 1) % points.size()]});
    }
}
