#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/maths/Numeric.h"

namespace ZelvoEngine {

/// A position or a step on the world map's grid. Its arithmetic wraps on overflow.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static const Vector2Int Zero, One, Left, Right, Up, Down;

    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {Numeric::WrapAdd(a.x, b.x), Numeric::WrapAdd(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {Numeric::WrapSubtract(a.x, b.x), Numeric::WrapSubtract(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, std::int32_t factor) {
        return {Numeric::WrapMultiply(a.x, factor), Numeric::WrapMultiply(a.y, factor)};
    }
    /// The dot product.
    friend constexpr std::int32_t operator*(Vector2Int a, Vector2Int b) {
        return Numeric::WrapAdd(Numeric::WrapMultiply(a.x, b.x), Numeric::WrapMultiply(a.y, b.y));
    }
    /// The cross product.
    friend constexpr std::int32_t operator^(Vector2Int a, Vector2Int b) {
        return Numeric::WrapSubtract(Numeric::WrapMultiply(a.x, b.y), Numeric::WrapMultiply(a.y, b.x));
    }

    constexpr std::int32_t GetHashCode() const { return x ^ (y << 2); }
    std::string ToString() const;

    float Magnitude() const;
    /// Cut toward zero, so only a vector along an axis keeps a direction.
    Vector2Int Normalized() const;
    /// Counter-clockwise. Any angle but a multiple of 90 degrees gives zero.
    Vector2Int Rotate(std::int32_t angleDeg) const;

    static Vector2Int Lerp(Vector2Int a, Vector2Int b, float t);
    static Vector2Int Max(Vector2Int a, Vector2Int b);
    static Vector2Int Min(Vector2Int a, Vector2Int b);
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::One{1, 1};
inline constexpr Vector2Int Vector2Int::Left{-1, 0};
inline constexpr Vector2Int Vector2Int::Right{1, 0};
inline constexpr Vector2Int Vector2Int::Up{0, 1};
inline constexpr Vector2Int Vector2Int::Down{0, -1};

}  // namespace ZelvoEngine

/// Packs both coordinates: `GetHashCode` gives the cells of a grid too few distinct values for a table.
template <>
struct std::hash<ZelvoEngine::Vector2Int> {
    std::size_t operator()(ZelvoEngine::Vector2Int position) const noexcept {
        return static_cast<std::uint64_t>(position.y) << 32 | static_cast<std::uint32_t>(position.x);
    }
};
