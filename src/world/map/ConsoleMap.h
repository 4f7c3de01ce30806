#pragma once

#include <string>
#include <vector>

#include "core/maths/Vector2Int.h"

namespace ZelvoEngine {

/// A canvas of characters onto which blocks of text are written.
class ConsoleMap {
public:
    /// `gridSize` is the largest block, in columns and rows. Empty cells show as `fill`.
    ConsoleMap(Vector2Int size, Vector2Int gridSize, char fill);
    ConsoleMap(int width, int height) : ConsoleMap({width, height}, {10, 10}, '*') {}

    /// Writes the lines of `texts` downward from column `x` of row `y`, cut to the block size.
    /// What falls outside the canvas is logged and skipped.
    void SetContent(int x, int y, const std::vector<std::string>& texts);

    std::string ToString() const;

private:
    void Put(Vector2Int cell, char32_t character);

    std::vector<std::u32string> rows_;
    Vector2Int gridSize_;
};

}  // namespace ZelvoEngine
