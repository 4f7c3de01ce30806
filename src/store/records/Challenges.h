#pragma once

#include <vector>

#include "store/records/GuidData.h"

namespace GameLogic {

namespace GameShare {
class PlayerShareData;
}

/// An accepted task and its progress.
struct DB_Task final : DB_RoleData {
    STORED_RECORD(DB_Task, DB_RoleData);
    STORED_FIELD(std::uint32_t, config_id);
    STORED_FIELD(std::uint32_t, battle_win_count);
    STORED_FIELD(std::uint32_t, alchemy_suc_count);
    STORED_FIELD(std::uint32_t, collect_plant_count);
    STORED_FIELD(std::uint32_t, forging_suc_count);

    DB_Task(OwnerGuid roleGuid, std::uint32_t configId)
        : DB_RoleData(FullName, roleGuid), config_id(configId) {}
};

/// One opponent of the current tower floor. Its formation follows from the seed.
struct DB_Tower final : DB_RoleData {
    STORED_RECORD(DB_Tower, DB_RoleData);
    STORED_FIELD(std::int32_t, seed);
    STORED_FIELD(bool, is_complete);

    DB_Tower(OwnerGuid roleGuid, std::int32_t formationSeed)
        : DB_RoleData(FullName, roleGuid), seed(formationSeed) {}
};

/// The imprint of another player, taken from a share code. It is locked until it has been beaten.
struct DB_Share final : DB_RoleData {
    STORED_RECORD(DB_Share, DB_RoleData);
    STORED_FIELD(std::int64_t, share_guid);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::vector<Stored::UintPair>, attrs);   ///< Attribute type and value.
    STORED_FIELD(std::vector<Stored::UintPair>, skills);  ///< Skill id and level.
    STORED_FIELD(bool, is_lock, true);

    explicit DB_Share(std::int64_t roleGuid) : DB_RoleData(FullName, roleGuid) {}

    /// The imprint of another player's snapshot.
    static DB_Share Get(std::int64_t roleGuid, const GameShare::PlayerShareData& player);
};

}  // namespace GameLogic
