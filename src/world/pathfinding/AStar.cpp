/*
 * Searches a grid for a path, one cell per step. Each step takes the open cell with the lowest
 * estimated total, closes it and reaches its neighbours, until the end cell is taken or no open
 * cell is left. Every reached cell remembers its parent, and the path is read back along those
 * links. Callers can spread the steps over time with `Run` or finish in one go with
 * `WaitFindComplete`.
 */
#include "world/pathfinding/AStar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/maths/Numeric.h"

namespace ZelvoEngine {

AStarFindHandle::AStarFindHandle(const BitArrayMap& map, Vector2Int startPoint, Vector2Int endPoint,
                                 DirectionType directionType)
    : map_(map), endPoint_(endPoint), findType_(directionType) {
    // If either point is not on the map, the open list stays empty and the first step reports
    // failure.
    if (map.Contains(startPoint) && map.Contains(endPoint)) Reach(startPoint, nullptr);
}

AStarFindState AStarFindHandle::TryFindPath() {
    if (open_.empty()) return AStarFindState::Failure;

    // `min_element` returns the first of equal minima, and `erase` keeps the order of the rest.
    // Together they settle ties in favour of the cell reached first.
    const auto best = std::ranges::min_element(open_, {}, &AStarNode::fCost);
    const AStarNode& node = **best;
    if (node.index == endPoint_) {
        BuildPath(node);
        return AStarFindState::Success;
    }

    // Only the pointer leaves the list. The node itself stays in `nodes_`, so `node` remains valid
    // for `Expand` and as a parent.
    open_.erase(best);
    closed_.insert(node.index);
    Expand(node);
    return AStarFindState::Running;
}

AStarFindState AStarFindHandle::Run(int count) {
    // A count of zero or less takes no step and reports `Running`, whatever the search has come
    // to.
    auto state = AStarFindState::Running;
    for (int step = 0; step < count && state == AStarFindState::Running; ++step) state = TryFindPath();
    return state;
}

bool AStarFindHandle::WaitFindComplete(std::vector<Vector2Int>& path) {
    auto state = AStarFindState::Running;
    while (state == AStarFindState::Running) state = TryFindPath();
    // After a failure this empties the caller's path, since `findPath_` is filled only on success.
    path = findPath_;
    return state == AStarFindState::Success;
}

int AStarFindHandle::GetManhattanDistance(Vector2Int point1, Vector2Int point2) {
    // Widening to 64 bits keeps the subtraction from overflowing. For x values of 2000000000 and
    // -2000000000 the distance is 4000000000, which is then capped at the largest int.
    const auto across = std::abs(std::int64_t{point1.x} - point2.x);
    const auto up = std::abs(std::int64_t{point1.y} - point2.y);
    return Numeric::Saturate<int>(across + up);
}

std::vector<Vector2Int> AStarFindHandle::GetAroundIndex4(Vector2Int index) {
    return {index + Vector2Int{-1, 0}, index + Vector2Int{1, 0}, index + Vector2Int{0, 1},
            index + Vector2Int{0, -1}};
}

std::vector<Vector2Int> AStarFindHandle::GetAroundIndex8(Vector2Int index) {
    auto cells = GetAroundIndex4(index);
    for (const int x : {-1, 1}) {
        for (const int y : {1, -1}) cells.push_back(index + Vector2Int{x, y});
    }
    return cells;
}

void AStarFindHandle::Expand(const AStarNode& node) {
    const auto here = node.index;
    for (const auto cell :
         findType_ == DirectionType::Directional8 ? GetAroundIndex8(here) : GetAroundIndex4(here)) {
        // For a diagonal step from (2, 2) to (3, 3), both (2, 3) and (3, 2) have to be on the map.
        // For a straight step these two are the current cell and the target, so nothing extra is
        // asked.
        const bool cutsCorner = !map_.Contains({here.x, cell.y}) || !map_.Contains({cell.x, here.y});
        if (map_.Contains(cell) && !cutsCorner && !closed_.contains(cell)) Reach(cell, &node);
    }
}

void AStarFindHandle::Reach(Vector2Int cell, const AStarNode* from) {
    const int cost = from ? from->gCost + 1 : 0;
    // Closed cells never get here, because `Expand` filters them out. A cell missing from the open
    // list is therefore new.
    const auto known = std::ranges::find(open_, cell, &AStarNode::index);
    if (known == open_.end()) {
        const AStarNode node{from, cell, cost, GetManhattanDistance(cell, endPoint_)};
        // Each node has its own allocation, so the pointers in `open_` and the parent links
        // survive when `nodes_` grows.
        open_.push_back(nodes_.emplace_back(std::make_unique<AStarNode>(node)).get());
    } else if (cost < (*known)->gCost) {
        (*known)->parent = from;
        (*known)->gCost = cost;
    }
}

void AStarFindHandle::BuildPath(const AStarNode& end) {
    findPath_.clear();
    // The start has no parent, which ends the walk. If start and end are the same cell, the path
    // is that one cell.
    for (const auto* node = &end; node; node = node->parent) findPath_.push_back(node->index);
    std::ranges::reverse(findPath_);
}

}  // namespace ZelvoEngine
