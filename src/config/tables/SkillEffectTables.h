#pragma once

#include "config/BaseConfig.h"
#include "config/tables/SkillConfig.h"

/// One level of a skill. Its id is 10 × the skill's id + the level.
class SkillEffectConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    /// One blow of the skill.
    struct SkillEffect {
        /// From the cell entry "type,damage type,element".
        explicit SkillEffect(std::string_view entry);
        void SetValue(int value) { DamageFactor = value; }
        std::string ToString() const;

        SkillConfig::SkillEffectType Type{};
        SkillConfig::DamageType DamageType{};
        ::ElementType ElementType{};
        int DamageFactor = 0;  ///< ten-thousandths
    };

    COLUMN(SkillConfig::SkillTargetSelect, Target);
    COLUMN(std::string, EffectArg);
    COLUMN(int, UpExp);  ///< the proficiency that the next level costs
    COLUMN(int, Value);  ///< this level's own bonus, in ten-thousandths
    COLUMN(SkillConfig::SkillAnimation, Animation);
    COLUMN(int, CD);
    COLUMN(int, Cost);
    COLUMN(int, RandomCount);  ///< how many targets a random choice picks

    /// Builds the effects; the load step of the owning skill calls it.
    void InitDamageFactor(int lv, int quality);
    const std::vector<SkillEffect>& GetSkillEffects() const { return effects_; }

private:
    std::vector<SkillEffect> effects_;
};

/// The base damage factors of skills with some target choices and a number of effects.
class SkillEffectValueConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Target);
    COLUMN(int, EffectCount);
    COLUMN(std::string, EffectValue);

    void OnLoad() override;

    bool Contains(SkillConfig::SkillTargetSelect target) const;
    const std::vector<int>& GetEffectValues() const { return values_; }

private:
    std::vector<int> values_;
    std::vector<SkillConfig::SkillTargetSelect> targets_;
};

/// The damage bonus of a skill level.
class SkillLevelConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, Value);  ///< ten-thousandths
};

/// The damage bonus of a skill quality.
class SkillQualityConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, Value);  ///< ten-thousandths
};
