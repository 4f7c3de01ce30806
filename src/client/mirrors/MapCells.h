#pragma once

#include "config/MapConfig.h"
#include "core/maths/Vector2Int.h"

/// A map layout on the doubled grid, in which a road lies between the cells of its two nodes.
namespace MapCells {

/// Null if the layout has no node there.
const MapConfig::MapNodeConfig* NodeAt(const MapConfig& layout, ZelvoEngine::Vector2Int cell);
bool HasVerRoad(const MapConfig& layout, ZelvoEngine::Vector2Int cell);
bool HasHorRoad(const MapConfig& layout, ZelvoEngine::Vector2Int cell);

}  // namespace MapCells
