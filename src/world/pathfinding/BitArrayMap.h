#pragma once

#include <string>
#include <vector>

#include "core/maths/Vector2Int.h"

namespace ZelvoEngine {

/// The walkable cells of a grid: one bit for each cell of their bounding box.
class BitArrayMap {
public:
    /// Needs at least one cell.
    explicit BitArrayMap(const std::vector<Vector2Int>& nodes);

    bool Contains(Vector2Int index) const;
    int Get1DIndex(Vector2Int index) const;

    /// The bottom left corner of the box.
    Vector2Int min() const { return min_; }
    Vector2Int size() const { return size_; }

    /// A picture of the box, top row first: `*` is walkable and `-` is blocked.
    std::string ToString() const;

private:
    Vector2Int min_;
    Vector2Int size_;
    std::vector<bool> bits_;
};

}  // namespace ZelvoEngine
