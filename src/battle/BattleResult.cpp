#include "battle/BattleResult.h"

#include <fmt/format.h>

namespace RoundBattle {

std::string SkillActionResult::ToString() const {
    std::string text;
    for (const auto& effect : skillEffectResults) {
        text += fmt::format("effect {}:", ToInt(effect.skillEffectType));
        for (const auto& blow : effect.damageReulsts)
            text += fmt::format(" {}/{} -{}", blow.defTeam, blow.defIndex, blow.damage);
        text += '\n';
    }
    return text;
}

}  // namespace RoundBattle
