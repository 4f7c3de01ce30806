#pragma once

#include "config/BaseConfig.h"

/// A floor of the tower.
class TowerInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, MonsterLv);
    COLUMN(std::string, Reward);
    COLUMN(int, DropAddValue);  ///< added to the chance of every monster drop, in ten-thousandths
    COLUMN(int, NextNum);       ///< the entries to win before the next floor opens

    void OnLoad() override;

    /// Empty if the cell is empty or cannot be read.
    const std::vector<ProbabilityRangeReward>& GetRewardDatas() const { return rewards_; }

private:
    std::vector<ProbabilityRangeReward> rewards_;
};
