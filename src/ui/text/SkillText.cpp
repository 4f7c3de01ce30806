/*
 * Turns the skill configuration of one level into label and value rows for display. GetSkillInfos
 * fetches that level's effect config once and takes cost, cooldown, targets and damage from it,
 * handing the last two to the helpers above it.
 */
#include "ui/text/SkillText.h"

#include <fmt/format.h>

#include "ui/text/CommonText.h"

std::string GetTargetSelect(const SkillEffectConfig& config) {
    using enum SkillConfig::SkillTargetSelect;
    switch (config.Target) {
        case Self: return "自己";
        case ForwardTarget: return "前方目标";
        case AllSelf: return "全体队友";
        case AllTarget: return "全体敌人";
        case RandomSelf: return fmt::format("随机{0}个队友", config.RandomCount);
        case RandomTarget: return fmt::format("随机{0}个敌人", config.RandomCount);
        case FrontSelf: return "友方前排";
        case FrontTarget: return "敌方前排";
    }
    // Reached by a Target value without a case above, so a new kind of target shows this text
    // until it gets its own case.
    return "未定义";
}

std::string GetDamageString(const SkillEffectConfig& config) {
    auto blows = config.GetSkillEffects();
    // blows is a local copy, so dropping the effects of other types leaves the config as it was.
    // With no DamageAll effect there is nothing to join.
    std::erase_if(blows,
                  [](const auto& effect) { return effect.Type != SkillConfig::SkillEffectType::DamageAll; });
    return JoinLines(blows, &SkillEffectConfig::SkillEffect::ToString);
}

std::vector<InfoRow> GetSkillInfos(const SkillConfig& skill, std::uint32_t lv) {
    const auto& effect = skill.GetSkillEffectConfig(lv);
    return {
        {"名称:", skill.GetColorName()},
        {"等级:", std::to_string(lv)},
        {"真气消耗:", std::to_string(effect.Cost)},
        {"冷却回合:", std::to_string(effect.CD)},
        {"目标选择:", GetTargetSelect(effect)},
        {"伤害系数:", GetDamageString(effect)},
    };
}
