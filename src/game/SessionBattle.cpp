// GameSession: the player as a fighter, and what battles and crafts do for the tasks.

#include <algorithm>

#include "game/Amounts.h"
#include "game/GameSession.h"
#include "game/Loadout.h"
#include "world/map/MapBattleUnits.h"

namespace GameLogic {
namespace {

constexpr std::uint32_t SkillExpForWin = 5;
constexpr std::uint32_t SkillExpForLoss = 3;

}  // namespace

// The current plan has to exist. The player goes in after the companions, into the slot that
// GetCompanions never fills.
RoundBattle::BattleFormation GameSession::GetBattleFormation() {
    const auto plan = gameData().GetBattlePlan(curPlanId);
    auto formation = Loadout::GetCompanions(gameData(), *plan, Loadout::Imprints::Fight);
    formation.Set(Loadout::PlayerSlot, CreatePlayerUnit());
    return formation;
}

// The player stands alone here: no plan is read, so pets and imprints take no part.
RoundBattle::BattleFormation GameSession::GetShareBattleFormation() {
    RoundBattle::BattleFormation formation;
    formation.Set(Loadout::PlayerSlot, CreatePlayerUnit());
    return formation;
}

// The fighter is built from the player's component on the map, so PlacePlayer must have run before
// a formation is requested.
RoundBattle::BattleUnitPtr GameSession::CreatePlayerUnit() {
    return RoundBattle::CreateByMapUnit(gameEntity()->Require<ZelvoEngine::Example::Map::PlayerComponent>());
}

BattleType GameSession::GetBattleType() {
    return static_cast<BattleType>(gameData().GetBattlePlan(curPlanId)->battle_type);
}

// Adds up three sources: the level's configured base, worn equipment and practised gong fa.
// Companions and skills are not part of the sum.
GameBattleAttr GameSession::GetMergeBattleAttr() {
    return GetConfigAttr() + GetEquipAttr() + GetGongFaAttr();
}

GameBattleAttr GameSession::GetConfigAttr() {
    return GameBattleAttr::GetGameBattleAttr(static_cast<int>(Level()));
}

GameBattleAttr GameSession::GetEquipAttr() {
    return Loadout::GetEquipAttr(gameData(), role_guid());
}

GameBattleAttr GameSession::GetGongFaAttr() {
    return Loadout::GetGongFaAttr(gameData());
}

RoundBattle::BattleSkills GameSession::GetCurEquipSkillConfigs() {
    return Loadout::GetBattleSkills(gameData(), curPlanId);
}

void GameSession::OnBattleOver(bool isWin) {
    if (isWin) Task_OnBattleWin();
    // Skills gain experience after a defeat too, 3 instead of 5. A skill that fills two slots of
    // the plan is listed twice and so is credited twice.
    for (const auto& skill : Loadout::GetSkillRecords(gameData(), curPlanId)) {
        AddCapped(skill->exp, isWin ? SkillExpForWin : SkillExpForLoss);
        gameData().UpdateData(*skill);
    }
}

std::vector<std::shared_ptr<DB_Task>> GameSession::GetTasks(TaskTargetType type) {
    return gameData().FindAll<DB_Task>([type](const DB_Task& task) {
        const auto& targets = ConfigManager::Require<TaskInfoConfig>(task.config_id).GetTargets();
        // The targets come from the task's configuration, not from its record. A task with several
        // targets of this type is still returned once.
        return std::ranges::any_of(targets, [type](const auto& target) { return target.type() == type; });
    });
}

// The member pointer selects which counter of DB_Task goes up by one, so the same loop serves
// different kinds of progress.
void GameSession::CountForTasks(TaskTargetType type, std::uint32_t DB_Task::*counter) {
    for (const auto& task : GetTasks(type)) {
        AddCapped((*task).*counter, 1);
        gameData().UpdateData(*task);
    }
}

}  // namespace GameLogic
