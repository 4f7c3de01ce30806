#pragma once

#include "config/BaseConfig.h"

class SkillEffectConfig;
namespace ZelvoEngine {
class SeededRandom;
}

/// A battle skill. Each of its levels is a row of the SkillEffect table.
class SkillConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    enum class SkillEffectType { DamageAll = 1 };
    /// `Target` lets the battle choose between the other two.
    enum class DamageType { Target = 0, PhysicalDamage = 1, MagicalDamage = 2 };
    enum class SkillAnimation { Default = 0, MultiNormalAtk = 1 };
    enum class SkillTargetSelect {
        Self = 1,
        ForwardTarget = 2,
        AllSelf = 3,
        AllTarget = 4,
        RandomSelf = 5,
        RandomTarget = 6,
        FrontSelf = 7,
        FrontTarget = 8,
    };

    COLUMN(std::string, Name);
    COLUMN(int, Quality);
    COLUMN(std::string, Des);
    COLUMN(int, MaxLevel);
    COLUMN(int, IsPetSkill);  ///< only 1 means yes

    void OnLoad() override;

    /// Throws for a level that the skill does not have.
    const SkillEffectConfig& GetSkillEffectConfig(std::uint32_t lv) const;
    /// Every level, lowest first.
    std::vector<const SkillEffectConfig*> GetSkillEffectConfig() const;
    SkillAnimation GetSkillAnimation(std::uint32_t lv) const;
    SkillTargetSelect GetTargetSelect(std::uint32_t lv) const;

    int GetRandomLv() const;
    int GetRandomLv(ZelvoEngine::SeededRandom& random) const;
    std::string GetColorName() const;

private:
    /// From level 1.
    std::vector<const SkillEffectConfig*> levels_;
};
