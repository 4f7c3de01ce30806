/*
 * Loads the layout once, then redraws the whole grid whenever a tapped node becomes the new
 * position.
 */
#include "scenes/map/LayoutExplorer.h"

#include "ui/pages/legacy/MapDrawing.h"

void LayoutExplorer::Start() {
    auto layout = ConfigManager::GetMapConfig("Map1");
    if (!layout) throw std::runtime_error("The layout Map/Map1 cannot be read");
    mapConfig_ = std::move(*layout);
    position_ = {mapConfig_.defaultX, mapConfig_.defaultY};
    Refresh();
}

void LayoutExplorer::Refresh() {
    DrawMap(*GetWidget<MapLayoutGroup>(gameObject()), mapConfig_, position_,
            [this](const auto& node, const Node& cell) {
                SetTextContent(cell / "txtName", node.name);
                // The target is copied into the action, because the tap comes long after the
                // `node` reference of this drawing pass is gone.
                SetButtonAction(cell, [this, target = PositionOf(node)] {
                    position_ = target;
                    Refresh();
                });
            });
}
