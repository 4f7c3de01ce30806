#pragma once

#include <vector>

#include "core/maths/Vector2Int.h"
#include "ui/widgets/Widget.h"

/// A grid of map nodes joined by roads; its view is a `MapGrid`. In its doubled coordinates a node lies where
/// both are even, a horizontal road where x is odd and a vertical road where y is odd. Pieces count row by
/// row from the top left.
class MapLayoutGroup : public Widget {
public:
    using Vector2Int = ZelvoEngine::Vector2Int;

    /// The nodes run from -size to size on either axis. At least (1, 1).
    Vector2Int size() const;
    /// Takes effect with the next `Init`.
    void SetSize(Vector2Int halfExtent);

    /// Makes every node and road anew.
    void Init();
    /// Makes the pieces first if there are none yet.
    void SetContent(const RowRender& renderNode, const RowRender& renderVerRoad,
                    const RowRender& renderHorRoad);

    Vector2Int GetNode2Index(int index) const { return Coordinates(NodeStartIndex(), index); }
    Vector2Int GetHorRoad2Index(int index) const { return Coordinates(HorRoadStartIndex(), index); }
    Vector2Int GetVerRoad2Index(int index) const { return Coordinates(VerRaodStartIndex(), index); }

    Vector2Int NodeStartIndex() const { return {-2 * size().x, 2 * size().y}; }
    Vector2Int HorRoadStartIndex() const { return {1 - 2 * size().x, 2 * size().y}; }
    Vector2Int VerRaodStartIndex() const { return {-2 * size().x, 2 * size().y - 1}; }

private:
    static Vector2Int Coordinates(Vector2Int start, int index);
    std::vector<Node> Build(const char* content, const char* look, Vector2Int start) const;

    std::vector<Node> nodes_;
    std::vector<Node> horRoads_;
    std::vector<Node> verRoads_;
};
