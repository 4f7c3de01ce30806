#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "store/records/GuidData.h"

namespace GameLogic {

/// One attribute of a piece of equipment, stored inside that piece's row.
struct DB_EquipAttr final : GuidData {
    STORED_RECORD(DB_EquipAttr, GuidData);
    STORED_FIELD(std::int64_t, equip_guid);
    STORED_FIELD(std::uint32_t, attr_type);
    STORED_FIELD(std::uint32_t, attr_percentage_value_wan);
    STORED_FIELD(std::uint32_t, quality);
    STORED_FIELD(std::uint32_t, lv);

    DB_EquipAttr(OwnerGuid equipGuid, std::uint32_t attrType, std::uint32_t attrQuality, std::uint32_t level)
        : GuidData(FullName), equip_guid(equipGuid), attr_type(attrType), quality(attrQuality), lv(level) {}

    std::uint32_t GetValue() const;
};

/// A forged piece of equipment.
struct DB_Equip final : DB_RoleData {
    STORED_RECORD(DB_Equip, DB_RoleData);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::int64_t, equip_guid);  ///< The role that wears it, or 0.
    STORED_FIELD(EquipType, type);
    STORED_FIELD(std::vector<DB_EquipAttr>, attrs);
    STORED_FIELD(GameQualityType, quality);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(std::uint32_t, enhanced_count);
    STORED_FIELD(bool, is_lock);

    explicit DB_Equip(std::int64_t roleGuid) : DB_RoleData(FullName, roleGuid) {}
};

}  // namespace GameLogic
