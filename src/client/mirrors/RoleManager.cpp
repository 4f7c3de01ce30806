/*
 * Stores the role from sign-ins and role updates, and combines it with other mirrors. Battle
 * attributes are summed anew at each call from the level, the worn equipment and the equipped
 * methods. Cultivation time is the stored time plus what has been earned since last_receive_time.
 */
#include "client/mirrors/RoleManager.h"

#include "client/mirrors/EquipManager.h"
#include "client/mirrors/GongFaManager.h"
#include "client/mirrors/LevelManager.h"
#include "config/ConfigManager.h"
#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"

RoleManager::RoleManager(ReceiveHandle& receive) {
    // Either message replaces the whole role, so one generic handler serves both.
    const auto storeRole = [this](const auto& sync) { role_ = sync.role(); };
    registrations_.Keep(receive.Regist<SYNC_ALL_DATA>(storeRole));
    registrations_.Keep(receive.Regist<SYNC_UPDATE_ROLE>(storeRole));
}

const PB_ROLE& RoleManager::role() {
    if (!HasRole()) throw std::logic_error("No player has signed in");
    // This refers to the stored role, so copy whatever must outlast the next push.
    return *Current().role_;
}

GameBattleAttr RoleManager::GetConfigAttr() {
    return GameBattleAttr::GetGameBattleAttr(LevelManager::GetRoleLevel());
}

GameBattleAttr RoleManager::GetEquipAttr() {
    return GameBattleAttr::GetGameBattleAttr(EquipManager::GetCurUpEquips());
}

GameBattleAttr RoleManager::GetGongFaAttr() {
    return GameBattleAttr::GetGameBattleAttr(GongFaManager::GetCurUpEquips());
}

GameBattleAttr RoleManager::GetMergeBattleAttr() {
    return GetConfigAttr() + GetEquipAttr() + GetGongFaAttr();
}

std::uint32_t RoleManager::GetTotalCultivationTime(std::uint64_t curTime, const GradeInfoConfig& config) {
    // A clock that has been set back earns nothing, as in the session.
    const auto elapsed = curTime - std::min(curTime, role().last_receive_time());
    // The cap limits the new time alone: with a cap of 100, a stored 40 and 250 elapsed give 140.
    const auto counted = std::min(elapsed, static_cast<std::uint64_t>(config.MaxCultivationTime));
    return static_cast<std::uint32_t>(role().cultivation_time() + counted);
}

std::uint32_t RoleManager::GetMaxCultivationCount() {
    const auto& grade = LevelManager::GetRoleGradeConfig();
    // An unfinished round is dropped from the count.
    return GetTotalCultivationTime(GameLogic::TimeTools::CurTime(), grade) / GameConst::Cultivation_Round;
}
