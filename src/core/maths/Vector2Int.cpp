/*
 * Implements the vector operations that need formatting, floating point or a comparison per
 * coordinate; fractional results are cut back to whole numbers.
 */
#include "core/maths/Vector2Int.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace ZelvoEngine {

using Numeric::Truncate;

std::string Vector2Int::ToString() const {
    return fmt::format("({0}, {1})", x, y);
}

float Vector2Int::Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(*this * *this)));
}

Vector2Int Vector2Int::Normalized() const {
    const float length = Magnitude();
    // The dot product wraps, so (50000, 0) gives a negative square and a length that is not a
    // number. The negated test catches that as well as 0.
    if (!(length > 0)) return Zero;
    return {Truncate(static_cast<float>(x) / length), Truncate(static_cast<float>(y) / length)};
}

Vector2Int Vector2Int::Rotate(std::int32_t angleDeg) const {
    const double radians = angleDeg * std::numbers::pi / 180;
    const Vector2Int turn{Truncate(std::sin(radians)), Truncate(std::cos(radians))};
    // With turn holding sine and cosine, the cross product gives the new x and the dot product the
    // new y: (2, 3) turned by 90 degrees becomes (-3, 2).
    return {*this ^ turn, *this * turn};
}

Vector2Int Vector2Int::Lerp(Vector2Int a, Vector2Int b, float t) {
    const auto along = [fraction = std::clamp(t, 0.0f, 1.0f)](std::int32_t start, std::int32_t distance) {
        // Halfway from 0 to -3 is -1.5, which is cut to -1.
        return Truncate(static_cast<float>(start) + fraction * static_cast<float>(distance));
    };
    const auto step = b - a;
    return {along(a.x, step.x), along(a.y, step.y)};
}

Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace ZelvoEngine
