/*
 * Carries out a skill by asking the battle for targets, applying each effect to them and gathering
 * one result per effect. The battle serves only to look up targets and places, while health is
 * taken from the units behind the target pointers.
 */
#include "battle/BattleActions.h"

#include <fmt/format.h>

#include "battle/Battle.h"
#include "battle/BattleCommon.h"
#include "engine/Log.h"

namespace RoundBattle {

SkillActionResult SkillAction::Execute(const SkillActionArg& arg, const Battle& battle) const {
    const auto& skill = *arg.battleSkill.skillEffectConfig;
    const auto targets = battle.GetTargets(skill, *arg.self);
    // This is only logged, and the skill still strikes all its targets.
    if (skill.Animation == SkillConfig::SkillAnimation::MultiNormalAtk && targets.size() > 1) {
        Engine::Log::Error("错误的攻击动画配置,MultiNormalAtk只能用于对单一目标使用");
    }

    SkillActionResult result{.configId = arg.battleSkill.skillConfig->Id,
                             .lv = static_cast<int>(arg.battleSkill.lv)};
    for (const auto& effect : skill.GetSkillEffects()) {
        // Added before the type is looked at, so an effect that is not handled still has its
        // entry, with a type but no damage. The results thus match the skill's effects one to one.
        auto& effectResult = result.skillEffectResults.emplace_back();
        effectResult.skillEffectType = effect.Type;
        if (effect.Type == SkillConfig::SkillEffectType::DamageAll) {
            effectResult.damageReulsts = DamageAll(targets, effect, *arg.self, battle);
        } else {
            Engine::Log::Error(fmt::format("TODO:{}", ToInt(effect.Type)));
        }
    }
    return result;
}

std::vector<SkillDamageResult> SkillAction::DamageAll(const BattleFormation::Targets& targets,
                                                      const Effect& effect, const BattleUnit& master,
                                                      const Battle& battle) {
    std::vector<SkillDamageResult> results;
    results.reserve(targets.size());
    // Each blow is worked out on its own: two damaging effects on three targets give two lists of
    // three results.
    for (auto* target : targets) results.push_back(DamageOne(master, *target, effect, battle));
    return results;
}

SkillDamageResult SkillAction::DamageOne(const BattleUnit& atker, BattleUnit& defer, const Effect& effect,
                                         const Battle& battle) {
    const auto blow = BattleCommon::GetSkillDamage(atker, defer, effect);
    const auto from = battle.GetSelfIndexAndTeamId(atker);
    const auto to = battle.GetSelfIndexAndTeamId(defer);
    // The record gets what DelHp returns, which need not be the computed damage. DelHp is called
    // for a miss too.
    return {.atkTeam = from.teamId,
            .atkIndex = from.index,
            .defTeam = to.teamId,
            .defIndex = to.index,
            .damage = defer.DelHp(blow.damage),
            .isCrit = blow.isCrit,
            .isHit = blow.isHit,
            .damage_type = static_cast<std::uint32_t>(blow.damageType),
            .element_type = static_cast<std::uint32_t>(blow.elementType)};
}

}  // namespace RoundBattle
