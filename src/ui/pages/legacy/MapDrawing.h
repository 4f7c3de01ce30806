#pragma once

#include <functional>

#include "config/MapConfig.h"
#include "ui/widgets/MapLayoutGroup.h"

using MapNodeRender = std::function<void(const MapConfig::MapNodeConfig& node, const Node& cell)>;

inline ZelvoEngine::Vector2Int PositionOf(const MapConfig::MapNodeConfig& node) {
    return {node.x, node.y};
}

/// Shows on `grid` the nodes and roads that `layout` has around `centre`, and hides its other pieces.
/// `render` fills the cell of each node.
void DrawMap(MapLayoutGroup& grid, const MapConfig& layout, ZelvoEngine::Vector2Int centre,
             const MapNodeRender& render);
