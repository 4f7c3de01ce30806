/*
 * Gathers an item's icon, description and info rows into one sheet, to which callers can add
 * buttons.
 */
#include "ui/pages/bag/PreItemInfoPage.h"

#include "core/assets/GameAsset.h"
#include "ui/text/ItemText.h"

RecordSheet PreItemInfoPage::Describe(const ItemInfoConfig& config) {
    return {.title = "道具信息",
            .icon = GameAsset::GetItemIcon(config.Icon),
            .description = GetItemDesc(config),
            .rows = GetItemInfos(config)};
}
