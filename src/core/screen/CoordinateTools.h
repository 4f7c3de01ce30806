#pragma once

#include "engine/scene/GameObject.h"

/// Looks straight at the flat world, so depth plays no part. The default one shows the canvas as it is.
struct Camera {
    /// The point of the world in the bottom left corner of the screen.
    Engine::Vector2 origin;
    float zoom = 1;
};

/// Converts between the world and the screen.
namespace CoordinateTools {

inline Engine::Vector2 WorldToScreenPoint(const Camera& camera, Engine::Vector2 worldPoint) {
    return (worldPoint - camera.origin) * camera.zoom;
}

inline Engine::Vector2 WorldToScreenPoint(const Camera& camera, const Engine::Node& target) {
    return WorldToScreenPoint(camera, target->Position());
}

inline Engine::Vector2 ScreenToWorldPoint(const Camera& camera, Engine::Vector2 screenPoint) {
    return camera.origin + screenPoint * (1 / camera.zoom);
}

}  // namespace CoordinateTools
