/*
 * Assembles what a character brings to a fight from a view of its records: summed attributes of
 * worn equipment and practised gong fa, the skills of a numbered plan, and the companions in a
 * plan's slots. Each function only reads the view it is given, so a caller chooses whose loadout
 * it gets by choosing the records. Battle skills are built on top of the skill records, so both
 * skip the same slots.
 */
#include "game/Loadout.h"

#include <fmt/format.h>

#include "core/services/Debug.h"
#include "store/RecordAttrs.h"

namespace GameLogic::Loadout {
namespace {

using RoundBattle::BattleUnit;
using RoundBattle::BattleUnitPtr;

/// Null if the record is gone.
template <class Record>
BattleUnitPtr CreateUnit(const RecordView& records, std::int64_t guid) {
    const auto record = records.Find<Record>(guid);
    return record ? BattleUnit::Create(*record) : nullptr;
}

BattleUnitPtr CreateCompanion(const RecordView& records, const DB_Battle_Plan_Battle_Unit& entry,
                              Imprints imprints) {
    // The character's own slot is refused here, because callers such as GetBattleFormation put the
    // character there themselves.
    if (entry.index == PlayerSlot) {
        Debug::LogError("暂定7号位已经是玩家本身");
        return nullptr;
    }
    switch (entry.unit_type) {
        case FormationUnitType::Pet: return CreateUnit<DB_Pet>(records, entry.unit_guid);
        case FormationUnitType::Share:
            // An imprint that stays out gives null without a log entry, since its absence is
            // intended.
            return imprints == Imprints::Fight ? CreateUnit<DB_Share>(records, entry.unit_guid) : nullptr;
    }
    Debug::LogError(fmt::format("TODO:{}", ToInt(entry.unit_type)));
    return nullptr;
}

}  // namespace

GameBattleAttr GetEquipAttr(const RecordView& records, std::int64_t wearerGuid) {
    // `equip_guid` is compared with the wearer's guid, so it names who wears the piece and not the
    // piece itself.
    const auto isWorn = [wearerGuid](const DB_Equip& equip) { return equip.equip_guid == wearerGuid; };
    return GetGameBattleAttr(records.FindAll<DB_Equip>(isWorn));
}

GameBattleAttr GetGongFaAttr(const RecordView& records) {
    return GetGameBattleAttr(records.FindAll<DB_GongFa>(std::mem_fn(&DB_GongFa::IsPractised)));
}

std::vector<std::shared_ptr<DB_Skill>> GetSkillRecords(const RecordView& records, std::uint32_t planIndex) {
    const auto plan = records.Find<DB_Battle_Plan>([&](const auto& held) { return held.index == planIndex; });
    if (!plan) return {};

    std::vector<std::shared_ptr<DB_Skill>> skills;
    for (const auto guid : plan->skills) {
        // Zero marks an empty slot. Skipped slots close up, so guids 5, 0, 9 give two records and
        // a result index is not a slot number.
        if (guid == 0) continue;
        if (auto skill = records.Find<DB_Skill>(guid)) {
            skills.push_back(std::move(skill));
        } else {
            Debug::LogError(fmt::format("找不到技能:{}", guid));
        }
    }
    return skills;
}

RoundBattle::BattleSkills GetBattleSkills(const RecordView& records, std::uint32_t planIndex) {
    RoundBattle::BattleSkills skills;
    for (const auto& skill : GetSkillRecords(records, planIndex)) {
        skills.push_back(RoundBattle::BattleSkill::Create(skill->config_id, skill->lv));
    }
    return skills;
}

RoundBattle::BattleFormation GetCompanions(const RecordView& records, const DB_Battle_Plan& plan,
                                           Imprints imprints) {
    RoundBattle::BattleFormation formation;
    for (const auto& entry : plan.battle_units) {
        // A null unit leaves its slot unset; the other companions keep their own slot numbers.
        if (auto unit = CreateCompanion(records, entry, imprints)) {
            formation.Set(static_cast<int>(entry.index), std::move(unit));
        }
    }
    return formation;
}

}  // namespace GameLogic::Loadout
