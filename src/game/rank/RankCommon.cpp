/*
 * Turns another player's stored data into a defending formation and fights it with the session's
 * team. Raw text is parsed into a store, its role is read, and both are loaded into a RankData,
 * from which the formation is built.
 */
#include "game/rank/RankCommon.h"

#include <stdexcept>

#include "core/services/Debug.h"
#include "game/GameManager.h"
#include "game/Loadout.h"
#include "game/common/BattleCommon.h"

namespace GameLogic::RankCommon {

RoundBattle::BattleFormation GetRankFormation(const RankData& opponent) {
    const auto plan = opponent.GetBattlePlan(RankData::PlanIndex);
    auto formation = Loadout::GetCompanions(opponent, *plan, Loadout::Imprints::StayOut);
    // The player's own unit is set after the companions, so it is the one that ends up in
    // PlayerSlot.
    formation.Set(Loadout::PlayerSlot, RoundBattle::CreateByMapUnit(opponent));
    // A team with nobody alive cannot defend, so it is rejected before any fight starts.
    if (formation.IsAllDeath()) throw std::invalid_argument("防御队伍没有活跃的战斗单位");
    return formation;
}

RoundBattle::BattleFormation GetRankFormation(std::shared_ptr<const JsonSql> jsonSql, DB_Role role) {
    RankData opponent;
    opponent.Init(std::move(jsonSql), std::move(role));
    return GetRankFormation(opponent);
}

GameProtocol::PB_BATTLE_RECORD Battle(const RankData& opponent) {
    // The opponent comes first: building the player's side may add a plan, and a bad save must change
    // nothing.
    const auto defenders = GetRankFormation(opponent);
    return BattleCommon::Fight(GameManager::session().GetBattleFormation(), defenders);
}

std::optional<GameProtocol::PB_BATTLE_RECORD> Battle(std::string_view storeText) {
    bool isStore = false;
    auto store = JsonSql::GetJsonSql(storeText, {}, isStore);
    if (!isStore) Debug::LogError("解析错误");

    const auto role = store->SelectOne<DB_Role>();
    if (!role) return std::nullopt;

    RankData opponent;
    // The role was read before this point because the move gives the store away.
    opponent.Init(std::move(store), *role);
    return Battle(opponent);
}

}  // namespace GameLogic::RankCommon
