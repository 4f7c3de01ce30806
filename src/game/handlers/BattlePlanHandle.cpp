/*
 * Edits the player's battle plans: which unit stands in which slot, and which battle type a plan
 * has. Each request looks up its plan by index, which adds a missing one, then makes its checks,
 * changes the plan in place and writes it with UpdateData. Putting on equipment is the exception,
 * as it goes through EquipHandle::Wear and changes the piece instead of the plan.
 */
#include "game/handlers/BattlePlanHandle.h"

#include "game/handlers/EquipHandle.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

// Erases the first unit found at the slot, and does nothing if the slot is empty, so callers may
// use it without looking first.
void TakeDown(std::vector<DB_Battle_Plan_Battle_Unit>& units, std::uint32_t slot) {
    const auto unit = std::ranges::find(units, slot, &DB_Battle_Plan_Battle_Unit::index);
    if (unit != units.end()) units.erase(unit);
}

}  // namespace

void BattlePlanHandle::BindEvent() {
    Bind(&BattlePlanHandle::BATTLE_PLAN_UP_UNIT);
    Bind(&BattlePlanHandle::BATTLE_PLAN_DOWN_UNIT);
    Bind(&BattlePlanHandle::BATTLE_PLAN_UP_EQUIP);
    Bind(&BattlePlanHandle::BATTLE_PLAN_DOWN_EQUIP);
    Bind(&BattlePlanHandle::BATTLE_PLAN_BATTLE_TYPE);
}

CS_BATTLE_PLAN_UP_UNIT_RSP BattlePlanHandle::BATTLE_PLAN_UP_UNIT(const CS_BATTLE_PLAN_UP_UNIT_REQ& req) {
    Debug::Log(fmt::format("上阵:{}", req.unit().index()));
    const auto plan = TryGetEquipPlan(req.plan_index());
    const auto slot = req.unit().index();
    const auto guid = req.unit().unit_guid();
    const auto type = static_cast<FormationUnitType>(Numeric::Saturate<int>(req.unit().unit_type()));
    if (slot >= RoundBattle::BattleFormation::SlotCount) return Refuse(-11, "超出队伍上限:{}", slot);

    // The requested slot itself is left out, so sending a unit again to the slot it already holds
    // is accepted. To move it to another slot, the client must take it down first. The type is
    // compared along with the guid, so only a unit of the same kind counts.
    const bool standsElsewhere = std::ranges::any_of(plan->battle_units, [&](const auto& unit) {
        return unit.index != slot && unit.unit_type == type && unit.unit_guid == guid;
    });
    if (type == FormationUnitType::Share) {
        if (!gameData().Exists<DB_Share>(guid)) return Refuse(-11, "不存在该刻印:{}", guid);
        if (standsElsewhere) return Refuse(-11, "该刻印已经上阵了:{}", guid);
    } else if (type == FormationUnitType::Pet) {
        if (!gameData().Exists<DB_Pet>(guid)) return Refuse(-11, "不存在该宠物:{}", guid);
        if (standsElsewhere) return Refuse(-11, "该宠物已经上阵了:{}", guid);
    } else {
        Debug::LogError(fmt::format("TODO{}", req.unit().unit_type()));
        return {};
    }

    // Clearing the slot before adding keeps one unit to a slot; the former occupant is simply
    // replaced.
    TakeDown(plan->battle_units, slot);
    plan->battle_units.emplace_back(slot, type, guid);
    gameData().UpdateData(*plan);
    return {};
}

CS_BATTLE_PLAN_DOWN_UNIT_RSP BattlePlanHandle::BATTLE_PLAN_DOWN_UNIT(
    const CS_BATTLE_PLAN_DOWN_UNIT_REQ& req) {
    Debug::Log(fmt::format("下阵:{}", req.index()));
    const auto plan = TryGetEquipPlan(req.plan_index());
    // TakeDown would pass over an empty slot in silence, so the refusal has to be decided here.
    if (std::ranges::count(plan->battle_units, req.index(), &DB_Battle_Plan_Battle_Unit::index) == 0) {
        return Refuse(-2, "当前位置不存在任何单位:{}", req.plan_index());
    }

    TakeDown(plan->battle_units, req.index());
    gameData().UpdateData(*plan);
    return {};
}

CS_BATTLE_PLAN_UP_EQUIP_RSP BattlePlanHandle::BATTLE_PLAN_UP_EQUIP(const CS_BATTLE_PLAN_UP_EQUIP_REQ& req) {
    const auto plan = TryGetEquipPlan(req.plan_index());
    const auto equip = gameData().Find<DB_Equip>(req.guid());
    if (!equip) return Refuse(-2, "找不到该装备:{}", req.guid());
    // This looks at the plan's own list, while Wear looks at the mark on the piece itself; both
    // must pass.
    if (std::ranges::count(plan->equips, req.guid()) > 0)
        return Refuse(-2, "该装备已经被穿戴了:{}", req.guid());

    // Equipment is worn by the role, whatever the plan, so the plan itself does not change.
    if (const auto refusal = EquipHandle::Wear(gameData(), *equip)) return *refusal;
    return {};
}

CS_BATTLE_PLAN_DOWN_EQUIP_RSP BattlePlanHandle::BATTLE_PLAN_DOWN_EQUIP(const CS_BATTLE_PLAN_DOWN_EQUIP_REQ&) {
    Debug::LogError("TODO");
    return {};
}

CS_BATTLE_PLAN_BATTLE_TYPE_RSP BattlePlanHandle::BATTLE_PLAN_BATTLE_TYPE(
    const CS_BATTLE_PLAN_BATTLE_TYPE_REQ& req) {
    const auto plan = TryGetEquipPlan(req.plan_index());
    // The exchange stores the new type and hands back the old one, so a request that repeats the
    // current type causes no write.
    if (std::exchange(plan->battle_type, req.type()) != req.type()) gameData().UpdateData(*plan);
    return {};
}

}  // namespace GameLogic
