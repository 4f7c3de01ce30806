#pragma once

namespace Engine {

/// A point or an offset in canvas units. The y axis points up.
struct Vector2 {
    float x = 0;
    float y = 0;

    float SqrMagnitude() const { return x * x + y * y; }

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vector2, Vector2) = default;
};

}  // namespace Engine
