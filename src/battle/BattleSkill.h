#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ConfigManager.h"

namespace RoundBattle {

/// A skill at one level as a fighter carries it, with its cool-down.
struct BattleSkill {
    /// Throws for a level that the skill does not have.
    BattleSkill(const SkillConfig& config, std::uint32_t level);
    static std::shared_ptr<BattleSkill> Create(ConfigId skillId, std::uint32_t level);

    bool IsReady() const { return cd <= 0; }
    void OnRelease();
    void UpdateCD();

    const SkillConfig* skillConfig;
    const SkillEffectConfig* skillEffectConfig;
    int cd = 0;  ///< rounds until it is ready
    std::uint32_t lv;
};

/// Shared, because a map monster keeps its cool-downs from one battle to the next.
using BattleSkills = std::vector<std::shared_ptr<BattleSkill>>;

/// New skills from pairs of skill id and level.
template <class Pairs>
BattleSkills CreateBattleSkills(const Pairs& idsAndLevels) {
    BattleSkills skills;
    for (const auto& [id, level] : idsAndLevels) {
        skills.push_back(BattleSkill::Create(id, static_cast<std::uint32_t>(level)));
    }
    return skills;
}

}  // namespace RoundBattle
