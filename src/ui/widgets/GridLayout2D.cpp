/*
 * Places the active children anew on every update, row by row, so that changes to the children,
 * the size or the spacing show without a separate call.
 */
#include "ui/widgets/GridLayout2D.h"

#include <algorithm>

GridLayout2D::Cell GridLayout2D::GetColIndex(int index, int colCount) {
    // Index 5 in four columns gives row 1 and column 1 + 2 - 4 = -1.
    return {index / colCount, index % colCount + (colCount + 1) / 2 - colCount};
}

Engine::Vector2 GridLayout2D::GetPosition(int rowIndex, int colIndex) const {
    const auto step = size + spacing;
    return gameObject()->Position() +
           Engine::Vector2{step.x * static_cast<float>(colIndex), -step.y * static_cast<float>(rowIndex)};
}

void GridLayout2D::Update() {
    // GetColIndex divides by this count, so zero or less must not get through.
    fixedColCount = std::max(fixedColCount, 1);
    int index = 0;
    for (const auto& child : gameObject()->Children()) {
        // A hidden child takes no cell, and those after it close the gap.
        if (!child->ActiveSelf()) continue;
        if (child->HasView()) child->view().SetScale(size);
        const auto [row, column] = GetColIndex(index++, fixedColCount);
        child->SetPosition(GetPosition(row, column));
    }
}
