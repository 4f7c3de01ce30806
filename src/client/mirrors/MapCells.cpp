/*
 * Looks up nodes and roads by doubled-grid cell, where node (1, 2) lies at cell (2, 4).
 */
#include "client/mirrors/MapCells.h"

#include <algorithm>

namespace MapCells {

using ZelvoEngine::Vector2Int;

const MapConfig::MapNodeConfig* NodeAt(const MapConfig& layout, Vector2Int cell) {
    const auto found = std::ranges::find_if(
        layout.nodes, [cell](const auto& node) { return node.x == cell.x / 2 && node.y == cell.y / 2; });
    return found == layout.nodes.end() ? nullptr : &*found;
}

bool HasVerRoad(const MapConfig& layout, Vector2Int cell) {
    return NodeAt(layout, cell + Vector2Int::Up) && NodeAt(layout, cell + Vector2Int::Down);
}

bool HasHorRoad(const MapConfig& layout, Vector2Int cell) {
    // Both ends must exist: cell (3, 4) needs node (1, 2) on its left and node (2, 2) on its
    // right.
    return NodeAt(layout, cell + Vector2Int::Left) && NodeAt(layout, cell + Vector2Int::Right);
}

}  // namespace MapCells
