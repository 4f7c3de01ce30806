#pragma once

#include <cstdint>
#include <vector>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"

namespace GameLogic {

/// `type` is one of GameConst's `Reward_` numbers.
GameProtocol::PB_REWARD MakeReward(std::uint32_t type, std::uint32_t arg1, std::uint32_t arg2);

/// A list of rewards with one entry for each thing, in the order in which the things first came.
class RewardCollection {
public:
    using List = google::protobuf::RepeatedPtrField<GameProtocol::PB_REWARD>;

    const List& GetList() const { return rewards_; }

    void Add(const GameProtocol::PB_REWARD& reward);
    void AddMoney(std::uint32_t count);

    /// Rolls the drops of a beaten monster. `dropAddValue` is a fraction that is added to every chance.
    void CreateMonsterReward(const MonsterInfoConfig& monster, int lv, GameQualityType qualityType,
                             float dropAddValue);
    void CreateTowerReward(const TowerInfoConfig& floor);

private:
    void Roll(const std::vector<BaseConfig::ProbabilityRangeReward>& drops, float chanceBonus);

    List rewards_;
};

}  // namespace GameLogic
