#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "store/DataCache.h"

class StateInfoConfig;

namespace GameLogic {

/// The signed-in role and the records that it owns.
class SessionData : public DataCache<DB_RoleData> {
public:
    /// Loads the role's records. If the role last played another version of the program, drops the records
    /// whose game data is gone and returns false.
    bool Init(DB_Role signedIn);

    /// Throws before `Init`.
    DB_Role& role();

    /// A missing level track is added at level 1.
    std::shared_ptr<DB_Level> GetLevelData(LevelType type);
    std::uint32_t GetLevel(LevelType type) { return GetLevelData(type)->lv; }
    std::uint32_t GetExp(LevelType type) { return GetLevelData(type)->exp; }
    std::uint32_t GetRoleLevel() { return GetLevel(LevelType::Cultivation); }
    std::uint32_t GetRoleState();
    /// What the role's realm allows.
    const StateInfoConfig& GetRealmLimits();

    /// A missing plan is added empty.
    std::shared_ptr<DB_Battle_Plan> GetBattlePlan(std::uint32_t index);

private:
    void RepairAfterUpdate();

    std::optional<DB_Role> role_;
};

}  // namespace GameLogic
