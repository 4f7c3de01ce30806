#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "store/records/GuidData.h"

namespace GameLogic {

/// A pet or an imprint standing on one slot of a plan's formation.
struct DB_Battle_Plan_Battle_Unit final : GuidData {
    STORED_RECORD(DB_Battle_Plan_Battle_Unit, GuidData);
    STORED_FIELD(std::uint32_t, index);
    STORED_FIELD(FormationUnitType, unit_type);
    STORED_FIELD(std::int64_t, unit_guid);

    DB_Battle_Plan_Battle_Unit(std::uint32_t slot, FormationUnitType unitType, std::int64_t unitGuid)
        : GuidData(FullName), index(slot), unit_type(unitType), unit_guid(unitGuid) {}
};

/// What the role takes into battle.
struct DB_Battle_Plan final : DB_RoleData {
    STORED_RECORD(DB_Battle_Plan, DB_RoleData);
    STORED_FIELD(std::uint32_t, index);
    STORED_FIELD(std::uint32_t, battle_type);
    STORED_FIELD(std::vector<std::int64_t>, skills);  ///< Skill records by slot; 0 is an empty slot.
    STORED_FIELD(std::vector<std::int64_t>, equips);
    STORED_FIELD(std::vector<std::int64_t>, gfs);
    STORED_FIELD(std::vector<DB_Battle_Plan_Battle_Unit>, battle_units);

    DB_Battle_Plan(OwnerGuid roleGuid, std::uint32_t planIndex)
        : DB_RoleData(FullName, roleGuid), index(planIndex) {}
};

}  // namespace GameLogic
