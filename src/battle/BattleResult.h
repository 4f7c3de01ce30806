#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "config/tables/SkillConfig.h"

namespace RoundBattle {

/// What one effect of a skill did to one target.
struct SkillDamageResult {
    std::uint32_t atkTeam = 0;
    std::uint32_t atkIndex = 0;
    std::uint32_t defTeam = 0;
    std::uint32_t defIndex = 0;
    std::uint32_t damage = 0;  ///< the hit points really taken
    bool isCrit = false;
    bool isHit = false;
    std::uint32_t damage_type = 0;
    std::uint32_t element_type = 0;
};

struct SkillEffectResult {
    SkillConfig::SkillEffectType skillEffectType{};
    std::vector<SkillDamageResult> damageReulsts;  ///< in target order
};

struct SkillActionResult {
    int configId = 0;
    int lv = 0;
    std::vector<SkillEffectResult> skillEffectResults;

    /// One line for each effect.
    std::string ToString() const;
};

struct NormalAtkResult {};
struct SelfDefendResult {};

/// What came of a unit's turn.
using IBattleResult = std::variant<NormalAtkResult, SelfDefendResult, SkillActionResult>;

}  // namespace RoundBattle
