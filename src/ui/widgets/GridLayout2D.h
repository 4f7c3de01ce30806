#pragma once

#include "engine/Vector2.h"
#include "ui/framework/PageTypes.h"

/// Keeps the active children of its object in a grid that is centred on the object and grows downwards.
class GridLayout2D : public Engine::Component {
public:
    struct Cell {
        int row;
        int column;
    };

    /// Columns count from the middle: three are -1, 0 and 1, and four are -2 to 1.
    static Cell GetColIndex(int index, int colCount);
    Engine::Vector2 GetPosition(int rowIndex, int colIndex) const;

    int fixedColCount = 1;
    /// The size of a cell, and the scale of the child in it.
    Engine::Vector2 size{1, 1};
    Engine::Vector2 spacing;

private:
    void Update() override;
};
