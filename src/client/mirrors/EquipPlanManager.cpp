/*
 * Takes battle plans apart for callers, with the records matched by index rather than guid. The
 * getters read through Plan, so an unknown index ends in empty lists or the default battle type.
 * Lists are copied into plain vectors, which later pushes do not touch.
 */
#include "client/mirrors/EquipPlanManager.h"

#include "protocol/codes/ShortNames.h"

EquipPlanManager::EquipPlanManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::equip_plans) {
    Follow<SYNC_UPDATE_EQUIP_PLAN, SYNC_ADD_EQUIP_PLAN, SYNC_DELETE_EQUIP_PLAN>(&PB_BATTLE_PLAN::index);
}

EquipPlanManager::Guids EquipPlanManager::GetSkillPlan(std::int64_t index) {
    const auto& guids = Plan(index).skills();
    return {guids.begin(), guids.end()};
}

EquipPlanManager::Guids EquipPlanManager::GetEquipPlan(std::int64_t index) {
    const auto& guids = Plan(index).equips();
    return {guids.begin(), guids.end()};
}

EquipPlanManager::Guids EquipPlanManager::GetGfPlan(std::int64_t index) {
    const auto& guids = Plan(index).gfs();
    return {guids.begin(), guids.end()};
}

EquipPlanManager::BattleUnits EquipPlanManager::GetBattleUnits(std::int64_t index) {
    const auto& units = Plan(index).battle_units();
    return {units.begin(), units.end()};
}

int EquipPlanManager::GetBattleType(std::int64_t index) {
    return static_cast<int>(Plan(index).battle_type());
}

bool EquipPlanManager::IsPlaced(const BattleUnits& units, FormationUnitType type, std::int64_t guid) {
    // Guid and type must both match, so a unit of another type with the same guid does not count.
    return std::ranges::any_of(
        units, [=](const auto& unit) { return unit.unit_guid() == guid && unit.unit_type() == ToInt(type); });
}

const PB_BATTLE_PLAN& EquipPlanManager::Plan(std::int64_t index) {
    const auto plan = FirstWith(&PB_BATTLE_PLAN::index, index);
    // The held list still owns the record after the local pointer is gone. The reference lasts
    // only until a push replaces or removes the plan, so callers copy at once.
    return plan ? *plan : PB_BATTLE_PLAN::default_instance();
}
