/*
 * Fills the slots of one side with units from the given creator. One index serves the member list,
 * the points and the unit array alike. Clear has to precede a new formation, as CreateUnit
 * replaces a slot's handle without destroying the old object.
 */
#include "scenes/battle/BattleFormation.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace RoundBattle::Client {

BattleFormation::BattleFormation(const Engine::Node& side, Creator createBattleUnitMono)
    : createBattleUnitMono_(std::move(createBattleUnitMono)), points_(side->Children()) {}

void BattleFormation::SetFormation(const GameProtocol::PB_BATTLE_FORMATION& formation) {
    for (int index = 0; index < formation.members_size(); ++index) {
        // A null member still uses up its index, so those after it keep their slots.
        if (formation.members(index).is_null()) continue;
        if (index < std::ssize(points_) && index < BattleConst::MAX_COUNT) {
            CreateUnit(index);
        } else {
            Engine::Log::Error(fmt::format("A formation has no slot {}", index));
        }
    }
}

BattleFormation::Unit BattleFormation::CreateUnit(int index) {
    auto& unit = battleUnitMonos_.at(index);
    unit = createBattleUnitMono_(points_.at(index));
    unit->gameObject()->SetLocalPosition({});
    return unit;
}

void BattleFormation::Clear() {
    for (const auto& unit : std::exchange(battleUnitMonos_, {})) {
        if (unit) unit->gameObject()->Destroy();
    }
}

}  // namespace RoundBattle::Client
