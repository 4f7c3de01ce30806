/*
 * Collects rewards from fixed amounts and from rolled drop tables, and merges them as they arrive.
 * Drops and money all pass through Add, so it alone keeps the rule of one entry for each pair of
 * type and first argument.
 */
#include "game/RewardCollection.h"

#include "core/random/Random.h"
#include "game/Amounts.h"

namespace GameLogic {

using GameProtocol::PB_REWARD;
using ZelvoEngine::Random;

PB_REWARD MakeReward(std::uint32_t type, std::uint32_t arg1, std::uint32_t arg2) {
    PB_REWARD reward;
    reward.set_type(type);
    reward.set_arg1(arg1);
    reward.set_arg2(arg2);
    return reward;
}

// Entries match on type and arg1, and arg2 is the amount: adding 3 and then 4 of one item leaves a
// single entry of 7.
void RewardCollection::Add(const PB_REWARD& reward) {
    for (auto& held : rewards_) {
        if (held.type() != reward.type() || held.arg1() != reward.arg1()) continue;
        auto sum = held.arg2();
        AddCapped(sum, reward.arg2());
        held.set_arg2(sum);
        return;
    }
    *rewards_.Add() = reward;
}

void RewardCollection::AddMoney(std::uint32_t count) {
    Add(MakeReward(GameConst::Reward_Money, GameConst::Money_LingShi, count));
}

void RewardCollection::CreateMonsterReward(const MonsterInfoConfig& monster, int lv,
                                           GameQualityType qualityType, float dropAddValue) {
    if (const auto* drops = ConfigManager::GetMonsterReward(monster, lv, qualityType))
        Roll(*drops, dropAddValue);
}

void RewardCollection::CreateTowerReward(const TowerInfoConfig& floor) {
    Roll(floor.GetRewardDatas(), 0);
}

void RewardCollection::Roll(const std::vector<BaseConfig::ProbabilityRangeReward>& drops, float chanceBonus) {
    for (const auto& drop : drops) {
        // Each drop is rolled on its own, so one call may yield several drops or none. A bonus of
        // 0.5 raises each chance by fifty percentage points.
        if (!Random::IsTriggerFloat(static_cast<float>(drop.value) / RateScale + chanceBonus)) continue;
        Add(MakeReward(GameConst::Reward_Item, drop.itemId, Random::Next(drop.minCount, drop.maxCount)));
    }
}

}  // namespace GameLogic
