/*
 * Scans a map's nodes for one at the given coordinates.
 */
#include "config/MapConfig.h"

#include <algorithm>

bool MapConfig::IsExistNode(std::pair<int, int> index) const {
    return std::ranges::any_of(nodes, [&](const auto& node) { return std::pair(node.x, node.y) == index; });
}
