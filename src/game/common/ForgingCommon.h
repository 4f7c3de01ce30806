#pragma once

#include <string>
#include <vector>

#include "config/tables/ItemInfoConfig.h"
#include "store/records/Equip.h"

/// What a piece of equipment takes from its materials.
namespace GameLogic::ForgingCommon {

/// One of the attributes that `material` can roll, at its quality and grade.
DB_EquipAttr CreateEquipAttr(std::int64_t equipGuid, const ItemInfoConfig& material);

/// The prevailing quality and grade. A later value prevails only if it is no lower and no rarer.
GameQualityType GetEquipQuality(const std::vector<DB_EquipAttr>& attrs);
std::uint32_t GetEquipLv(const std::vector<DB_EquipAttr>& attrs);

/// A drawn name.
std::string GetEquipName(EquipType equipType);

}  // namespace GameLogic::ForgingCommon
