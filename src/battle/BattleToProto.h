#pragma once

#include "battle/BattleFormation.h"
#include "battle/BattleResult.h"
#include "protocol/GameProtocol.pb.h"

/// The parts of a battle record.
namespace GameLogic::Object2Proto {

/// All ten slots, the empty ones too.
GameProtocol::PB_BATTLE_FORMATION ToProto(const RoundBattle::BattleFormation& formation);
/// Null stands for an empty slot.
GameProtocol::PB_BATTLE_UNIT ToProto(const RoundBattle::BattleUnit* unit);
GameProtocol::PB_SKILL_ACTION_RESULT ToProto(const RoundBattle::SkillActionResult& action);
GameProtocol::PB_SKILL_EFFECT_RESULT ToProto(const RoundBattle::SkillEffectResult& effect);
GameProtocol::PB_SKILL_DAMAGE_RESULT ToProto(const RoundBattle::SkillDamageResult& blow);

}  // namespace GameLogic::Object2Proto
