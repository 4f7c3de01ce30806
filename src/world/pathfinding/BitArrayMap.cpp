/*
 * Stores a set of grid cells as a row-major bit array over their bounding box. The constructor
 * fixes the corner and the size before it marks a bit, because Get1DIndex depends on both.
 * Contains tests the box first, as Get1DIndex checks no range.
 */
#include "world/pathfinding/BitArrayMap.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/maths/Numeric.h"

namespace ZelvoEngine {
namespace {

// Subtracts in 64 bits, as the distance between two ints can overflow an int.
bool IsWithin(int value, int first, int count) {
    return value >= first && std::int64_t{value} - first < count;
}

}  // namespace

BitArrayMap::BitArrayMap(const std::vector<Vector2Int>& nodes) {
    if (nodes.empty()) throw std::invalid_argument("地图至少需要一个节点");

    const auto [left, right] = std::ranges::minmax(nodes, {}, &Vector2Int::x);
    const auto [bottom, top] = std::ranges::minmax(nodes, {}, &Vector2Int::y);
    const auto width = std::int64_t{right.x} - left.x + 1;
    const auto height = std::int64_t{top.y} - bottom.y + 1;
    // Dividing keeps the test itself from overflowing, and height is at least 1.
    if (width > Numeric::Int32Max / height) throw std::invalid_argument("地图的范围过大");

    min_ = {left.x, bottom.y};
    size_ = {static_cast<int>(width), static_cast<int>(height)};
    bits_.resize(width * height);
    for (const auto node : nodes) bits_[Get1DIndex(node)] = true;
}

bool BitArrayMap::Contains(Vector2Int index) const {
    return IsWithin(index.x, min_.x, size_.x) && IsWithin(index.y, min_.y, size_.y) &&
           bits_[Get1DIndex(index)];
}

int BitArrayMap::Get1DIndex(Vector2Int index) const {
    // A cell outside the box can share an index with one inside: in a box 3 wide at the origin,
    // (3, 0) and (0, 1) both give 3.
    const auto rowStart = Numeric::WrapMultiply(Numeric::WrapSubtract(index.y, min_.y), size_.x);
    return Numeric::WrapAdd(rowStart, Numeric::WrapSubtract(index.x, min_.x));
}

std::string BitArrayMap::ToString() const {
    std::string picture;
    for (int row = size_.y - 1; row >= 0; --row) {
        for (int column = 0; column < size_.x; ++column) picture += bits_[column + row * size_.x] ? '*' : '-';
        picture += '\n';
    }
    return picture;
}

}  // namespace ZelvoEngine
