/*
 * Links a skill to the effect rows of its levels and serves per-level data from them. OnLoad
 * computes each row's id, stores a pointer and passes the row its level and the skill's quality.
 * The animation and target getters go through the checked level lookup, so they throw for the same
 * levels.
 */
#include "config/tables/SkillConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/GameColor.h"
#include "core/maths/Numeric.h"
#include "core/random/Random.h"
#include "core/services/Debug.h"

namespace {

constexpr int EffectIdsPerSkill = 10;

}  // namespace

void SkillConfig::OnLoad() {
    for (int level = 1; level <= MaxLevel; ++level) {
        // Skill 12 at level 3 uses row 123. MaxLevel must not exceed 10: level 11 would give 131,
        // which is level 1 of skill 13.
        const int effectId = Numeric::WrapAdd(Numeric::WrapMultiply(Id, EffectIdsPerSkill), level);
        EditorAction([effectId] {
            if (ConfigManager::TryGetConfig<SkillEffectConfig>(effectId)) return;
            ZelvoEngine::Debug::LogError(fmt::format("找不到技能效果:{}", effectId));
        });
        // A mutable reference is needed because InitDamageFactor is called on the shared table
        // row.
        auto& effect = static_cast<SkillEffectConfig&>(
            ConfigManager::FindOrThrow(ConfigManager::TableOf<SkillEffectConfig>(), effectId));
        // Appending in level order is what lets the lookup use lv - 1 as the index.
        levels_.push_back(&effect);
        effect.InitDamageFactor(level, Quality);
    }
}

const SkillEffectConfig& SkillConfig::GetSkillEffectConfig(std::uint32_t lv) const {
    // Zero must be refused before the subtraction, which would wrap around for an unsigned level.
    if (lv < 1 || lv > levels_.size())
        throw std::out_of_range(fmt::format("SkillConfig {} has no level {}", Id, lv));
    return *levels_[lv - 1];
}

std::vector<const SkillEffectConfig*> SkillConfig::GetSkillEffectConfig() const {
    std::vector<const SkillEffectConfig*> levels;
    for (int level = 1; level <= MaxLevel; ++level) levels.push_back(&GetSkillEffectConfig(level));
    return levels;
}

SkillConfig::SkillAnimation SkillConfig::GetSkillAnimation(std::uint32_t lv) const {
    return GetSkillEffectConfig(lv).Animation;
}

SkillConfig::SkillTargetSelect SkillConfig::GetTargetSelect(std::uint32_t lv) const {
    return GetSkillEffectConfig(lv).Target;
}

int SkillConfig::GetRandomLv() const {
    return GetRandomLv(ZelvoEngine::Random::Generator());
}

int SkillConfig::GetRandomLv(ZelvoEngine::SeededRandom& random) const {
    return random.Next(1, Numeric::WrapAdd(MaxLevel, 1));
}

std::string SkillConfig::GetColorName() const {
    return GameColor::WithQualityColor(Name, GameQualityType{Quality});
}
