#pragma once

#include <cstdint>

#include "battle/BattleUnit.h"

/// The rules of one blow: whether it hits, whether it is critical, and how much it hurts. The precision of
/// every step is part of the rules.
namespace RoundBattle::BattleCommon {

struct SkillDamage {
    bool isHit = false;
    bool isCrit = false;
    std::uint32_t damage = 0;
    /// Never `Target`: that stands for whichever the attacker is better at.
    SkillConfig::DamageType damageType{};
    ElementType elementType{};
};

/// Draws the hit and, after a hit, the critical. The damage stops at the ends of its type, whatever the
/// attributes are.
SkillDamage GetSkillDamage(const BattleUnit& atk, const BattleUnit& def,
                           const SkillEffectConfig::SkillEffect& effect);

bool GetIsHit(float atkHit, float defEvasion);
bool GetIsCrit(float atkCritical, float defResistance);
float GetAtkNumber(int atkNum, int elementNum);
float GetDefNumber(int defNum, int elementNum);
/// 2 when both are 0.
float GetCritFactor(int atkCritDamage, int defCritDefense);

}  // namespace RoundBattle::BattleCommon
