/*
 * Rates attributes, pets and skills as plain numbers that can be compared, and estimates how long
 * a battle record takes to replay. Attributes are measured against the configured number for a
 * level, skills by their damage factors times their targets, and a pet by the sum of both.
 */
#include "support/game/bot/Appraisal.h"

#include "protocol/codes/ShortNames.h"

namespace Bot {
namespace {

using Target = SkillConfig::SkillTargetSelect;

// What an attribute adds when it equals the level's number; twice that number adds twice as much.
double Weight(BattleAttrType type) {
    using enum BattleAttrType;
    switch (type) {
        case Health: return 1;
        case PhysicalDamage: return 1.5;
        case Hit:
        case MagicalDamage: return 0.5;
        case Speed:
        case Evasion:
        case PhysicalDefense:
        case MagicalDefense: return 0.25;
        default: return 0.07;
    }
}

double TargetCount(const SkillEffectConfig& level) {
    switch (level.Target) {
        case Target::AllTarget: return 7;
        case Target::FrontTarget: return 4;
        case Target::RandomTarget: return level.RandomCount;
        default: return 1;
    }
}

double Damage(const SkillEffectConfig& level) {
    double factor = 0;
    for (const auto& effect : level.GetSkillEffects()) factor += effect.DamageFactor;
    // Factors of `RateScale` and half of it, on one target, give 1.5.
    return factor / RateScale * TargetCount(level);
}

double ActionSeconds(const PB_SKILL_ACTION_RESULT& action) {
    const auto& level =
        ConfigManager::Require<SkillConfig>(action.config_id()).GetSkillEffectConfig(action.lv());
    int blows = 0;
    for (const auto& effect : action.skill_effect_results()) blows += effect.skill_damage_results_size();
    if (level.Target == Target::AllTarget || level.Target == Target::FrontTarget) return 0.5;
    // Three blows last 1.25 s with this animation and 1.5 s with another.
    return level.Animation == SkillConfig::SkillAnimation::MultiNormalAtk ? 0.5 + 0.25 * blows : 0.5 * blows;
}

}  // namespace

double Worth(const GameBattleAttr& attr, int level) {
    double worth = 0;
    for (const auto type : AllBattleAttrTypes) {
        const int value = attr[type].GetModifiedValue();
        // The weight is a `double` and comes first, so the division keeps its fraction. Zero
        // values skip the lookup.
        if (value != 0) worth += Weight(type) * value / ConfigManager::GetBattleAttrNumber(level, type);
    }
    return worth;
}

double Worth(PB_PET pet, int level) {
    // `pet` is a copy, so the caller's pet keeps its level.
    pet.set_lv(level);
    double damage = 0;
    for (const auto& skill : pet.skills()) {
        damage +=
            Damage(ConfigManager::Require<SkillConfig>(skill.config_id()).GetSkillEffectConfig(skill.lv()));
    }
    // With fewer than three skills, plain attacks fill the cooldowns.
    const int turns = std::max(3, pet.skills_size());
    // A plain attack counts as 1. One skill of damage 2.5 gives (2.5 + 3 - 1) / 3 = 1.5; from
    // three skills on, it is their plain average.
    return Worth(GameBattleAttr::GetGameBattleAttr(pet), level) +
           (damage + turns - pet.skills_size()) / turns;
}

double Worth(const SkillConfig& skill) {
    const auto& top = skill.GetSkillEffectConfig(skill.MaxLevel);
    // The first effect decides for the whole skill, and `at` throws if there is none.
    const bool isMagical = top.GetSkillEffects().at(0).DamageType == SkillConfig::DamageType::MagicalDamage;
    return Damage(top) * (isMagical ? 0.7 : 1);
}

// One round with two actions of a single blow each takes 1.8 + 0.2 + 2 * (0.5 + 0.5) = 4 s.
double ReplaySeconds(const PB_BATTLE_RECORD& record) {
    double seconds = 0.8 + 1;  // The opening, and the pause before the next battle.
    for (const auto& round : record.proc().rounds()) {
        seconds += 0.2;
        for (const auto& event : round.evt()) seconds += ActionSeconds(event.skill_result()) + 0.5;
    }
    return seconds;
}

}  // namespace Bot
