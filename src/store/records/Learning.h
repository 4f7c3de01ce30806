#pragma once

#include "config/GameEnums.h"
#include "store/records/GuidData.h"

namespace GameLogic {

/// A cultivation method that the role has learned.
struct DB_GongFa final : DB_RoleData {
    STORED_RECORD(DB_GongFa, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, exp);
    STORED_FIELD(std::uint32_t, count, 1);
    STORED_FIELD(GongFaEquipType, equip_type);

    DB_GongFa(OwnerGuid roleGuid, std::uint32_t configId)
        : DB_RoleData(FullName, roleGuid), config_id(configId) {}

    bool IsPractised() const {
        return equip_type == GongFaEquipType::Main || equip_type == GongFaEquipType::Less;
    }
};

/// A combat skill that the role has learned.
struct DB_Skill final : DB_RoleData {
    STORED_RECORD(DB_Skill, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, lv, 1);
    STORED_FIELD(std::uint32_t, exp);

    DB_Skill(OwnerGuid roleGuid, std::uint32_t configId)
        : DB_RoleData(FullName, roleGuid), config_id(configId) {}
};

/// An alchemy recipe that the role has learned.
struct DB_DanFang final : DB_RoleData {
    STORED_RECORD(DB_DanFang, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);

    DB_DanFang(OwnerGuid roleGuid, std::uint32_t configId)
        : DB_RoleData(FullName, roleGuid), config_id(configId) {}
};

}  // namespace GameLogic
