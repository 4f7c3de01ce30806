#pragma once

#include "config/MapConfig.h"
#include "core/maths/Vector2Int.h"
#include "ui/framework/BasePage.h"

/// Draws the first world map on its own object's grid, around a position of its own that a tap on any node
/// moves. It sends no request.
class LayoutExplorer : public NormalPage {
    /// Throws if the layout cannot be read.
    void Start() override;
    void Refresh();

    MapConfig mapConfig_;
    ZelvoEngine::Vector2Int position_;
};

class AllMap : public LayoutExplorer {};
class MapTest : public LayoutExplorer {};
