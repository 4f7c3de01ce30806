#pragma once

#include "core/assets/GameAsset.h"
#include "ui/framework/PageControls.h"

/// Fills the "icon" and "txtName" of a row that stands for an item. `isGrey` is for a row on paper.
inline void ShowItemRow(PageControls& page, const Node& row, const ItemInfoConfig& item, bool isGrey) {
    page.SetImageSprite(row / "icon", GameAsset::GetItemIcon(item.Icon));
    page.SetTextContent(row / "txtName", item, isGrey);
}
