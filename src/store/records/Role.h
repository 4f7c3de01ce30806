#pragma once

#include "config/GameEnums.h"
#include "store/records/GuidData.h"

namespace GameLogic {

/// The account. A store holds one.
struct DB_User final : GuidData {
    STORED_RECORD(DB_User, GuidData);
    STORED_FIELD(Stored::Text, acc);
    STORED_FIELD(bool, is_init_clan);

    DB_User() : GuidData(FullName) {}
};

/// The player's character. Points in time are Unix seconds, pools of time are seconds.
struct DB_Role final : GuidData {
    STORED_RECORD(DB_Role, GuidData);
    STORED_FIELD(Stored::Text, version);  ///< Of the program at the last sign-in.
    STORED_FIELD(std::uint64_t, last_login_time);
    STORED_FIELD(std::int64_t, user_guid);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::uint32_t, hp);
    STORED_FIELD(std::uint32_t, map_id);
    STORED_FIELD(Stored::IntPair, position);
    STORED_FIELD(std::uint64_t, last_receive_time);  ///< Idle cultivation counts from here.
    STORED_FIELD(std::uint32_t, battle_map_id);
    STORED_FIELD(std::uint32_t, battle_map_grade);
    STORED_FIELD(std::uint32_t, cultivation_time);
    STORED_FIELD(std::uint32_t, ls);  ///< Spirit stones.
    STORED_FIELD(std::uint64_t, last_map_res_refresh_time);
    STORED_FIELD(std::uint32_t, plant_add_time);
    STORED_FIELD(std::uint32_t, monster_ls_today_count);
    STORED_FIELD(std::uint32_t, exp_dan_use_count);
    STORED_FIELD(std::uint32_t, plant_extend_count);
    STORED_FIELD(std::uint32_t, cur_tower_lv);
    STORED_FIELD(std::uint32_t, max_tower_lv);

    DB_Role() : GuidData(FullName) {}
};

/// How far the role has come on one level track.
struct DB_Level final : DB_RoleData {
    STORED_RECORD(DB_Level, DB_RoleData);
    STORED_FIELD(LevelType, type);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(std::uint32_t, exp);

    DB_Level(std::int64_t roleGuid, LevelType levelType) : DB_RoleData(FullName, roleGuid), type(levelType) {}
};

}  // namespace GameLogic
