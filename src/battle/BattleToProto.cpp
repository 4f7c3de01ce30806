#include "battle/BattleToProto.h"

#include <fmt/format.h>

#include "core/services/Debug.h"

namespace GameLogic::Object2Proto {

using namespace GameProtocol;
using namespace RoundBattle;

PB_BATTLE_FORMATION ToProto(const BattleFormation& formation) {
    PB_BATTLE_FORMATION message;
    for (const auto& unit : formation.GetMembers()) *message.add_members() = ToProto(unit.get());
    return message;
}

PB_BATTLE_UNIT ToProto(const BattleUnit* unit) {
    PB_BATTLE_UNIT message;
    message.set_is_null(unit == nullptr);
    if (!unit) return message;

    message.set_type(static_cast<std::uint32_t>(unit->type));
    message.set_hp(unit->curHp);
    message.set_max_hp(unit->maxHp());
    message.set_lv(unit->lv);
    message.set_quality(unit->quality);
    switch (unit->type) {
        case BattleUnitType::Player: message.set_role_name(unit->roleName); break;
        case BattleUnitType::Monster:
        case BattleUnitType::Pet: message.set_monster_id(static_cast<std::uint32_t>(unit->monsterId)); break;
        default: Debug::LogError(fmt::format("TODO:{}", ToInt(unit->type)));
    }
    return message;
}

PB_SKILL_ACTION_RESULT ToProto(const SkillActionResult& action) {
    PB_SKILL_ACTION_RESULT message;
    message.set_config_id(static_cast<std::uint32_t>(action.configId));
    message.set_lv(static_cast<std::uint32_t>(action.lv));
    for (const auto& effect : action.skillEffectResults)
        *message.add_skill_effect_results() = ToProto(effect);
    return message;
}

PB_SKILL_EFFECT_RESULT ToProto(const SkillEffectResult& effect) {
    PB_SKILL_EFFECT_RESULT message;
    message.set_type(static_cast<std::uint32_t>(effect.skillEffectType));
    for (const auto& blow : effect.damageReulsts) *message.add_skill_damage_results() = ToProto(blow);
    return message;
}

PB_SKILL_DAMAGE_RESULT ToProto(const SkillDamageResult& blow) {
    PB_SKILL_DAMAGE_RESULT message;
    message.set_atk_team(blow.atkTeam);
    message.set_atk_unit_index(blow.atkIndex);
    message.set_def_team(blow.defTeam);
    message.set_def_unit_index(blow.defIndex);
    message.set_damage(blow.damage);
    message.set_is_crit(blow.isCrit);
    message.set_is_hit(blow.isHit);
    message.set_damage_type(blow.damage_type);
    message.set_element_type(blow.element_type);
    return message;
}

}  // namespace GameLogic::Object2Proto
