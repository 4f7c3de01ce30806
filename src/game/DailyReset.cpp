/*
 * Applies a new day to the role's session data. RunDailyReset reads the role's state once, for the
 * allowances and the shop, and then renews the tasks and the tower. Records are removed and added
 * with false, which keeps the changes from being pushed.
 */
#include "game/DailyReset.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/services/Debug.h"
#include "game/common/ShopCommon.h"
#include "game/common/TowerCommon.h"

namespace GameLogic {
namespace {

/// How many floors below the best one a new day's climb begins.
constexpr std::uint32_t TowerStepBack = 3;

void RenewAllowances(DB_Role& role, std::uint32_t state) {
    const auto dailyPlantTime = ConfigManager::Require<StateInfoConfig>(state).PlantAddTime;
    // A larger balance is kept: with a daily 100, a role at 30 rises to 100 and one at 250 stays
    // there.
    role.plant_add_time = std::max(role.plant_add_time, static_cast<std::uint32_t>(dailyPlantTime));
    role.monster_ls_today_count = 0;
    role.exp_dan_use_count = 0;
}

void RestockShop(SessionData& data, std::uint32_t state) {
    // The old goods go first, or the clearing would take the new ones too.
    data.Clear<DB_Goods>(false);
    for (const auto& goods : ShopCommon::GetGoods(state, data.role().guid)) data.Add(goods, false);
}

void RenewDailyTasks(SessionData& data) {
    // Tasks that are not daily keep their records and progress.
    for (const auto& task : data.FindAll<DB_Task>()) {
        if (ConfigManager::Require<TaskInfoConfig>(task->config_id).IsDailyTask()) data.Remove(*task, false);
    }
    for (const auto* config : ConfigManager::GetConfigs<TaskInfoConfig>()) {
        if (config->IsDailyTask()) data.Add(DB_Task(data.role().guid, config->Id), false);
    }
}

void ResetTower(SessionData& data) {
    TowerCommon::RenewOpponents(data, false);
    auto& role = data.role();
    // A best floor of 10 gives 7; 4, 3 or less gives 1, so the subtraction cannot pass below the
    // first floor.
    role.cur_tower_lv = role.max_tower_lv > TowerStepBack ? role.max_tower_lv - TowerStepBack : 1;
    Debug::Log(fmt::format("通天塔等级:{}", role.cur_tower_lv));
}

}  // namespace

void RunDailyReset(SessionData& data) {
    Debug::Log("今日第一次登录");
    const auto state = data.GetRoleState();
    RenewAllowances(data.role(), state);
    RestockShop(data, state);
    RenewDailyTasks(data);
    ResetTower(data);
}

}  // namespace GameLogic
