/*
 * Draws a whole map once on opening and keeps the player's selection. InitMap sizes the grid and
 * gives each node's cell a toggle; the toggles lead to OnToggle, which stores the node and its
 * cell, and RefreshOption then shows them below the map.
 */
#include "ui/pages/legacy/MapPage.h"

#include "engine/Log.h"
#include "ui/pages/legacy/MapDrawing.h"

using ZelvoEngine::Vector2Int;

void MapPage::OnOpen(MapPageArg arg) {
    BindClose("content/btnClose");
    SetButtonAction("content/option/btnMove", [this] { Move(); });
    if (arg.config) InitMap(*arg.config, arg.playerPosition);
    RefreshOption();
}

void MapPage::InitMap(const MapConfig& config, Vector2Int playerPosition) {
    // Starting from the default position keeps the bounds defined when there are no nodes.
    Vector2Int low{config.defaultX, config.defaultY};
    Vector2Int high = low;
    for (const auto& node : config.nodes) {
        low = Vector2Int::Min(low, PositionOf(node));
        high = Vector2Int::Max(high, PositionOf(node));
    }
    const auto half = [](Vector2Int whole) { return Vector2Int{whole.x / 2, whole.y / 2}; };

    const auto viewport = GetChild("content/Scroll View/Viewport");
    const auto grid = GetWidget<MapLayoutGroup>(viewport / "map");
    // Node positions lie two apart per cell: from (-2, 0) to (4, 2) takes 4 by 2 cells, centred on
    // cell (1, 1).
    grid->SetSize(half(high - low) + Vector2Int::One);
    grid->Init();
    DrawMap(*grid, config, half(low + high), [&](const auto& node, const Node& cell) {
        const bool isHere = PositionOf(node) == playerPosition;
        SetTextContent(cell / "txtName", node.name);
        SetActive(cell / "self", isHere);
        // The handler holds copies of node and cell, because it runs after this call has returned.
        SetToggle(cell, [this, node, cell](bool isOn) { OnToggle(node, cell, isOn); });
        if (isHere) viewport->view().Set("focalPoint", cell->LocalPosition());
    });
}

void MapPage::OnToggle(const MapConfig::MapNodeConfig& node, const Node& cell, bool isOn) {
    // The old cell is switched off before the new one is stored, so the new selection stands even
    // if the switching calls OnToggle itself.
    if (isOn && curSelectCell_) SetToggleState(curSelectCell_, false);
    curSelectCell_ = isOn ? cell : Node();
    curSelectNodeConfig_ = isOn ? std::optional(node) : std::nullopt;
    RefreshOption();
}

void MapPage::RefreshOption() {
    const auto name = GetChild("content/option/txtCurSelectName");
    const auto distance = GetChild("content/option/txtCurSelectDis");
    const auto& node = curSelectNodeConfig_;
    name->SetActive(node.has_value());
    distance->SetActive(node.has_value());
    if (!node) return;
    SetTextContent(name / "txtValue", "[{0},{1}] [{2}]", node->x, node->y, node->name);
    SetTextContent(distance / "txtValue", "未知");
}

void MapPage::Move() const {
    if (!curSelectNodeConfig_) return CommonTip("没有选中移动目标");
    Engine::Log::Info("移动目标:" + curSelectNodeConfig_->name);
}
