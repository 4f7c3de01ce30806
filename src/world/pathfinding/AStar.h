#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/maths/Vector2Int.h"
#include "world/pathfinding/BitArrayMap.h"

namespace ZelvoEngine {

enum class DirectionType { Directional4 = 0, Directional8 = 1 };
enum class AStarFindState { Running = 0, Success = 1, Failure = 2 };

/// A cell that a search has reached.
struct AStarNode {
    const AStarNode* parent = nullptr;
    Vector2Int index;
    int gCost = 0;  // steps from the start
    int hCost = 0;  // Manhattan distance to the end

    int fCost() const { return gCost + hCost; }
};

/// One A* search, advanced step by step. Every step costs 1, and a diagonal one cuts no blocked corner.
/// Of equally good cells the one reached first wins.
class AStarFindHandle {
public:
    /// `map` must outlive the search.
    AStarFindHandle(const BitArrayMap& map, Vector2Int startPoint, Vector2Int endPoint,
                    DirectionType directionType);

    AStarFindState TryFindPath();
    /// Takes up to `count` steps.
    AStarFindState Run(int count);
    bool WaitFindComplete(std::vector<Vector2Int>& path);

    /// The cells from start to end, both included. Empty until the search has succeeded.
    std::vector<Vector2Int> GetFindPath() const { return findPath_; }

    static int GetManhattanDistance(Vector2Int point1, Vector2Int point2);
    static std::vector<Vector2Int> GetAroundIndex4(Vector2Int index);
    static std::vector<Vector2Int> GetAroundIndex8(Vector2Int index);

private:
    void Expand(const AStarNode& node);
    void Reach(Vector2Int cell, const AStarNode* from);
    void BuildPath(const AStarNode& end);

    const BitArrayMap& map_;
    Vector2Int endPoint_;
    DirectionType findType_;
    std::vector<std::unique_ptr<AStarNode>> nodes_;
    std::vector<AStarNode*> open_;  // in the order reached
    std::unordered_set<Vector2Int> closed_;
    std::vector<Vector2Int> findPath_;
};

namespace AStar {

/// A search that has not taken a step yet.
inline AStarFindHandle FindPath(const BitArrayMap& map, Vector2Int startPoint, Vector2Int endPoint,
                                DirectionType directionType) {
    return {map, startPoint, endPoint, directionType};
}

}  // namespace AStar
}  // namespace ZelvoEngine
