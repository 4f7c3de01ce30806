#pragma once

#include <cstdint>
#include <memory>

#include "battle/BattleFormation.h"
#include "store/RecordView.h"
#include "store/Records.h"

/// What a character takes into battle, read from its records. The signed-in player and a ranked opponent
/// follow the same rules.
namespace GameLogic::Loadout {

/// Where the character itself stands in its formation.
inline constexpr int PlayerSlot = 7;

enum class Imprints { Fight, StayOut };

/// The equipment that `wearerGuid` wears.
GameBattleAttr GetEquipAttr(const RecordView& records, std::int64_t wearerGuid);
/// The gong fa that are being practised.
GameBattleAttr GetGongFaAttr(const RecordView& records);

/// The skill records in the slots of a plan, in order. None if there is no such plan.
std::vector<std::shared_ptr<DB_Skill>> GetSkillRecords(const RecordView& records, std::uint32_t planIndex);
RoundBattle::BattleSkills GetBattleSkills(const RecordView& records, std::uint32_t planIndex);

/// The plan's pets and imprints in their slots, with `PlayerSlot` left free.
RoundBattle::BattleFormation GetCompanions(const RecordView& records, const DB_Battle_Plan& plan,
                                           Imprints imprints);

}  // namespace GameLogic::Loadout
