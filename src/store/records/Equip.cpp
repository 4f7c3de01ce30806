/*
 * Looks up an attribute's value by type, quality and level at each call.
 */
#include "store/records/Equip.h"

#include "config/ConfigManager.h"

std::uint32_t GameLogic::DB_EquipAttr::GetValue() const {
    return ConfigManager::GetEquipAttrValue(attr_type, quality, lv);
}
