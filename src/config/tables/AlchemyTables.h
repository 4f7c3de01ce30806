#pragma once

#include "config/BaseConfig.h"

/// A pill recipe.
class AlchemyFormulaConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(std::string, MatArray);
    COLUMN(int, BaseRate);  ///< the chance of one attempt, in ten-thousandths
    COLUMN(std::string, Reward);
    COLUMN(int, Exp);      ///< for each attempt
    COLUMN(int, LvLimit);  ///< the alchemy level that lists the recipe

    void OnLoad() override;

    const std::vector<MadeMat>& GetMats() const { return Built(mats_); }
    const std::vector<RangeReward>& GetRewardDatas() const { return Built(rewards_); }

private:
    std::optional<std::vector<MadeMat>> mats_;
    std::optional<std::vector<RangeReward>> rewards_;
};

/// An alchemy level.
class AlchemyInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, UpExp);
    COLUMN(std::string, UpCondition);
};

/// A herb, by the item id of its seedling.
class PlantInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(std::string, Reward);
    COLUMN(int, GrowthTime);  ///< seconds
    COLUMN(std::string, Exp);
    COLUMN(std::string, LingQiCondition);
    COLUMN(std::string, PlantingLv);

    void OnLoad() override;

    const std::vector<RangeReward>& GetRewardDatas() const { return Built(rewards_); }

private:
    std::optional<std::vector<RangeReward>> rewards_;
};
