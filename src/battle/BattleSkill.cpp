#include "battle/BattleSkill.h"

namespace RoundBattle {

BattleSkill::BattleSkill(const SkillConfig& config, std::uint32_t level)
    : skillConfig(&config), skillEffectConfig(&config.GetSkillEffectConfig(level)), lv(level) {}

std::shared_ptr<BattleSkill> BattleSkill::Create(ConfigId skillId, std::uint32_t level) {
    return std::make_shared<BattleSkill>(ConfigManager::Require<SkillConfig>(skillId), level);
}

void BattleSkill::OnRelease() {
    cd = skillEffectConfig->CD;
}

void BattleSkill::UpdateCD() {
    if (cd > 0) --cd;
}

}  // namespace RoundBattle
