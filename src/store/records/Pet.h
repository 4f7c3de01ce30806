#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "store/records/GuidData.h"

namespace GameLogic {

/// One aptitude of a pet.
struct DB_Pet_Attr final : GuidData {
    STORED_RECORD(DB_Pet_Attr, GuidData);
    STORED_FIELD(std::int64_t, pet_guid);
    STORED_FIELD(BattleAttrType, attr_type);
    STORED_FIELD(std::uint32_t, value);  ///< Percent of the level's number for that attribute.

    DB_Pet_Attr(std::int64_t petGuid, BattleAttrType attrType, std::uint32_t percent)
        : GuidData(FullName), pet_guid(petGuid), attr_type(attrType), value(percent) {}
};

/// One skill of a pet.
struct DB_Pet_Skill final : GuidData {
    STORED_RECORD(DB_Pet_Skill, GuidData);
    STORED_FIELD(std::int64_t, pet_guid);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, lv);

    DB_Pet_Skill(OwnerGuid petGuid, std::uint32_t configId, std::uint32_t level)
        : GuidData(FullName), pet_guid(petGuid), config_id(configId), lv(level) {}
};

/// A spirit pet. The two random lists hold a reroll that the player has not yet taken or dropped.
struct DB_Pet final : DB_RoleData {
    STORED_RECORD(DB_Pet, DB_RoleData);
    STORED_FIELD(bool, is_lock);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, lv, 1);
    STORED_FIELD(std::uint32_t, exp);
    STORED_FIELD(std::vector<DB_Pet_Attr>, attrs);
    STORED_FIELD(std::vector<DB_Pet_Skill>, skills);
    STORED_FIELD(std::vector<DB_Pet_Skill>, random_skills);
    STORED_FIELD(std::vector<DB_Pet_Attr>, random_attrs);

    DB_Pet(OwnerGuid roleGuid, std::uint32_t configId)
        : DB_RoleData(FullName, roleGuid), config_id(configId) {}

    /// A new pet with one to four aptitudes and one to four skills.
    static DB_Pet SimpleRandom(OwnerGuid roleGuid, std::uint32_t configId);

    std::int32_t GetQuality() const { return static_cast<std::int32_t>(attrs.size()); }

    /// Draws new values for the same aptitudes into `random_attrs`.
    void RandomAttr();
    /// Draws new levels for the same skills into `random_skills`.
    void RandomSkill();
};

}  // namespace GameLogic
