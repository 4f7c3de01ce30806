#pragma once

#include "config/BaseConfig.h"

class SkillConfig;

/// A kind of monster, and of pet.
class MonsterInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(MonsterType, Type);
    COLUMN(std::string, Attr);   ///< the attributes that its quality raises
    COLUMN(std::string, State);  ///< the realms in which it occurs
    COLUMN(std::string, Skills);
    COLUMN(std::string, Des);

    void OnLoad() override;

    const std::vector<int>& GetStates() const { return states_; }
    /// Null stands for a skill that has no row.
    const std::vector<const SkillConfig*>& GetSkillConfigs() const { return skills_; }
    const std::vector<BattleAttrType>& GetBattleAttrTypes() const { return attrTypes_; }

    std::string GetTypeString() const;
    /// The coloured names of its drops, each followed by ";".
    std::string GetRewardString(std::uint32_t lv, std::uint32_t quality) const;

private:
    std::vector<const SkillConfig*> skills_;
    std::vector<BattleAttrType> attrTypes_;
    std::vector<int> states_;
};

/// The mix of qualities among the monsters of a realm.
class MonsterStateInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    struct QualityPick {
        GameQualityType quality{};
        int minLv = 0;  ///< added to the realm's lowest level
    };

    COLUMN(std::string, QualityArray);  ///< "quality,weight,level offset", joined by ";"

    void OnLoad() override;

    QualityPick GetRandomQuality() const;
    std::vector<GameQualityType> GetGameQualityTypes() const;

private:
    std::vector<std::pair<QualityPick, int>> weightedPicks_;
};

/// The drop list of the monsters of one type, realm and quality.
class MonsterCommonReward : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(MonsterType, Type);
    COLUMN(int, State);
    COLUMN(GameQualityType, Quality);
    COLUMN(std::string, Reward);

    void OnLoad() override;

    /// Empty if the cell is empty or cannot be read.
    const std::vector<ProbabilityRangeReward>& GetRewardDatas() const { return rewards_; }

private:
    std::vector<ProbabilityRangeReward> rewards_;
};
