/*
 * Works out one blow from the attributes of two units without changing either. GetSkillDamage
 * draws for the hit, settles whether the blow is physical or magical, and draws for a critical. It
 * then adds the element to attack and defence, and scales the plain damage by the critical factor.
 */
#include "battle/BattleCommon.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/maths/Numeric.h"
#include "core/random/Random.h"

namespace RoundBattle::BattleCommon {

namespace {

using DamageType = SkillConfig::DamageType;

// What a point of elemental attack or defence counts for beside an ordinary point.
constexpr float ElementWeight = 1.5f;
/// The damage of each point of attack against no defence. An equal defence halves it.
constexpr double DamagePerAttack = 4.7;

/// The attributes that meet in a physical or in a magical blow.
struct Clash {
    // Damage, critical and criticalDamage are the attacker's, and the other three the defender's.
    int damage;
    int defense;
    int critical;
    int criticalResistance;
    int criticalDamage;
    int criticalDefense;
};

Clash ClashOf(const BattleUnit& atk, const BattleUnit& def, DamageType type) {
    switch (type) {
        case DamageType::PhysicalDamage:
            return {.damage = atk.PhysicalDamage(),
                    .defense = def.PhysicalDefense(),
                    .critical = atk.PhysicalCritical(),
                    .criticalResistance = def.PhysicalCriticalResistance(),
                    .criticalDamage = atk.PhysicalCriticalDamage(),
                    .criticalDefense = def.PhysicalCriticalDefense()};
        case DamageType::MagicalDamage:
            return {.damage = atk.MagicalDamage(),
                    .defense = def.MagicalDefense(),
                    .critical = atk.MagicalCritical(),
                    .criticalResistance = def.MagicalCriticalResistance(),
                    .criticalDamage = atk.MagicalCriticalDamage(),
                    .criticalDefense = def.MagicalCriticalDefense()};
        // DamageType::Target would end up here too, so the type has to go through Resolve first.
        default: throw std::runtime_error(fmt::format("未处理的效果伤害类型:{}", ToInt(type)));
    }
}

DamageType Resolve(DamageType type, const BattleUnit& atk) {
    if (type != DamageType::Target) return type;
    // Equal attributes give a physical blow. Elemental damage plays no part in the choice.
    return atk.PhysicalDamage() < atk.MagicalDamage() ? DamageType::MagicalDamage
                                                      : DamageType::PhysicalDamage;
}

double PlainDamage(float attack, float defense, int damageFactor) {
    const float factor = static_cast<float>(damageFactor) / RateScale;
    // The 1 keeps the divisor above zero when attack and defence are both 0. At a factor of 1, an
    // attack of 100 does 470 against no defence and about 118 against a defence of 300.
    const float total = defense + attack + 1;
    return (attack * DamagePerAttack + DamagePerAttack) / total * attack * factor;
}

}  // namespace

SkillDamage GetSkillDamage(const BattleUnit& atk, const BattleUnit& def,
                           const SkillEffectConfig::SkillEffect& effect) {
    SkillDamage blow{.isHit = GetIsHit(static_cast<float>(atk.Hit()), static_cast<float>(def.Evasion())),
                     .damageType = Resolve(effect.DamageType, atk),
                     .elementType = effect.ElementType};
    // A miss makes no draw for a critical, but still carries its damage type and element.
    if (!blow.isHit) return blow;

    const auto clash = ClashOf(atk, def, blow.damageType);
    blow.isCrit = GetIsCrit(static_cast<float>(clash.critical), static_cast<float>(clash.criticalResistance));

    const float attack = GetAtkNumber(clash.damage, atk.GetElementDamage(effect.ElementType));
    const float defense = GetDefNumber(clash.defense, def.GetElementDefense(effect.ElementType));
    double damage = PlainDamage(attack, defense, effect.DamageFactor);
    if (blow.isCrit) damage *= GetCritFactor(clash.criticalDamage, clash.criticalDefense);
    // A plain cast of a double beyond the range of 32 bits would be undefined.
    blow.damage = Numeric::Saturate<std::uint32_t>(damage);
    return blow;
}

bool GetIsHit(float atkHit, float defEvasion) {
    // Hit and evasion both at 0 give 0.9, and both at 100 about 0.84. A hit of 100 against no
    // evasion gives about 1.06, so the value is not capped here.
    return ZelvoEngine::Random::IsTriggerFloat((atkHit * 3 + 1000) / (defEvasion * 3 + atkHit + 1000) * 0.9f);
}

bool GetIsCrit(float atkCritical, float defResistance) {
    // Both at 0 give 0.1, and 100 against no resistance 0.55. For attributes that are not negative
    // the value stays below 1.
    return ZelvoEngine::Random::IsTriggerFloat((atkCritical * 10 + 100) /
                                               (defResistance * 10 + atkCritical + 100) * 0.1f);
}

float GetAtkNumber(int atkNum, int elementNum) {
    // An attack of 100 with an elemental 20 comes to 130.
    return static_cast<float>(elementNum) * ElementWeight + static_cast<float>(atkNum);
}

float GetDefNumber(int defNum, int elementNum) {
    // Defence is weighed just as attack is, so a change to GetAtkNumber shifts both.
    return GetAtkNumber(defNum, elementNum);
}

float GetCritFactor(int atkCritDamage, int defCritDefense) {
    const auto critDamage = static_cast<float>(atkCritDamage);
    // Summed in 64 bits: another player's attributes can be as large as their type.
    const auto divisor = static_cast<float>(atkCritDamage + 2 * std::int64_t{defCritDefense} + 1);
    // Both at 0 double the damage, and both at 100 multiply it by about 1.67. The 1 in the divisor
    // prevents a division by zero.
    return (critDamage + critDamage + 1) / divisor + 1;
}

}  // namespace RoundBattle::BattleCommon
