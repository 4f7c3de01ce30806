#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/BattleFormation.h"
#include "game/rank/RankData.h"
#include "protocol/GameProtocol.pb.h"

/// Ranked battles. Each of these throws for a save that makes no formation.
namespace GameLogic::RankCommon {

/// The opponent among its pets. Its imprints never fight.
RoundBattle::BattleFormation GetRankFormation(const RankData& opponent);
RoundBattle::BattleFormation GetRankFormation(std::shared_ptr<const JsonSql> jsonSql, DB_Role role);

/// The signed-in player attacks. Nothing is paid or counted.
GameProtocol::PB_BATTLE_RECORD Battle(const RankData& opponent);
/// The same against the first role of a whole store's text; none when it holds no role. A text that cannot be
/// read is logged and holds nothing.
std::optional<GameProtocol::PB_BATTLE_RECORD> Battle(std::string_view storeText);

}  // namespace GameLogic::RankCommon
