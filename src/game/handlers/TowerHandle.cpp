/*
 * Fights tower opponents and moves the role up a floor. An attack finds its DB_Tower record,
 * builds the defenders from the stored seed and the role's current floor, and on a win pays the
 * rolled rewards and marks the record complete. Climbing counts those marks against the floor's
 * NextNum, raises the floor and renews the opponents. Both requests depend on role().cur_tower_lv,
 * which picks the defenders, the rewards and the number of wins needed.
 */
#include "game/handlers/TowerHandle.h"

#include <algorithm>

#include "game/common/BattleCommon.h"
#include "game/common/TowerCommon.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {
namespace {

constexpr std::uint32_t ClimbType = 1;

RewardCollection RollRewards(const TowerUnitInfo& beaten, const TowerInfoConfig& floor) {
    // The cast comes before the division to keep it in floating point, so a fractional bonus is
    // not cut to zero.
    const float dropBonus = static_cast<float>(floor.DropAddValue) / RateScale;

    RewardCollection rewards;
    for (const auto& monster : beaten.monsters) {
        if (!monster) continue;
        const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster->config_id);
        rewards.CreateMonsterReward(config, static_cast<int>(monster->lv), monster->qualityType, dropBonus);
    }
    rewards.CreateTowerReward(floor);
    return rewards;
}

bool IsTopFloor(std::uint32_t floor) {
    const auto floors = ConfigManager::GetConfigs<TowerInfoConfig>();
    if (floors.empty()) throw std::runtime_error("通天塔没有配置");
    // This relies on the configs being in ascending order of Id. If the last Id is 50, floor 50
    // and any floor above it count as the top.
    return std::cmp_greater_equal(floor, floors.back()->Id);
}

}  // namespace

void TowerHandle::BindEvent() {
    Bind(&TowerHandle::TOWER_ATK);
    Bind(&TowerHandle::TOWER_COMMON);
}

CS_TOWER_ATK_RSP TowerHandle::TOWER_ATK(const CS_TOWER_ATK_REQ& req) {
    const auto challenge = gameData().Find<DB_Tower>(req.guid());
    if (!challenge) return Refuse(-1, "通天塔找不到单位:{}", req.guid());
    if (challenge->is_complete) return Refuse(-2, "单位已经被挑战:{}", req.guid());

    const auto attackers = session().GetBattleFormation();
    const auto floor = role().cur_tower_lv;
    const auto defenders = GetTowerUnitInfo(challenge->seed, floor);

    CS_TOWER_ATK_RSP rsp;
    // record refers into rsp, so whatever PayBattleRewards writes to it goes out with the
    // response.
    auto& record = *rsp.mutable_record() = BattleCommon::Fight(attackers, defenders.formation);
    if (record.result().atk_is_win()) {
        PayBattleRewards(RollRewards(defenders.info, ConfigManager::Require<TowerInfoConfig>(floor)), record);
        // Marked only after a win: a lost fight can be tried again, while a beaten opponent is
        // refused with -2 and cannot pay twice.
        challenge->is_complete = true;
        gameData().UpdateData(*challenge);
    }
    return rsp;
}

CS_TOWER_COMMON_RSP TowerHandle::TOWER_COMMON(const CS_TOWER_COMMON_REQ& req) {
    const auto floor = role().cur_tower_lv;
    if (req.type() != ClimbType) {
        Debug::Log("TODO");
        return {};
    }
    if (IsTopFloor(floor)) return Refuse(-11, "通天塔 已经是最后一层了:{}", floor);

    const int needed = ConfigManager::Require<TowerInfoConfig>(floor).NextNum;
    const int beaten = GetCompleteNum();
    // With a NextNum of 6, five beaten opponents are refused and six are enough.
    if (beaten < needed) return Refuse(-12, "不满足通过条件{0}/{1}", beaten, needed);

    role().cur_tower_lv = floor + 1;
    // The best floor never drops here: a role on floor 4 with a best of 9 moves to 5 and keeps 9.
    role().max_tower_lv = std::max(role().max_tower_lv, floor + 1);
    TowerCommon::RenewOpponents(gameData(), true);
    gameData().UpdateData(role());
    return {};
}

TowerHandle::Defenders TowerHandle::GetTowerUnitInfo(int seed, std::uint32_t floor) {
    Defenders defenders{.info = ConfigManager::GetTowerUnitInfo(seed, floor)};
    for (int slot = 0; slot < RoundBattle::BattleFormation::SlotCount; ++slot) {
        // Monsters and formation share the slot number, so an empty monster leaves the same seat
        // unfilled.
        const auto& monster = defenders.info.monsters[slot];
        if (monster) defenders.formation.Set(slot, RoundBattle::BattleUnit::CreateByTower(*monster));
    }
    return defenders;
}

int TowerHandle::GetCompleteNum() const {
    return static_cast<int>(std::ranges::count(gameData().FindAll<DB_Tower>(), true, &DB_Tower::is_complete));
}

}  // namespace GameLogic
