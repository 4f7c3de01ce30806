#pragma once

#include "battle/BattleUnit.h"
#include "protocol/PlayerShareData.pb.h"

namespace GameLogic {
class GameSession;
}

/// The snapshot that a share code carries: a player's name, level, merged attributes and battle skills.
namespace GameLogic::GameShare {

/// The signed-in player, without pets and imprints. The result always passes `CheckSnapshot`.
PlayerShareData GetPlayerShareData(GameSession& session);

/// Throws for a snapshot that could not be stored, shown or fought. One of level 0 may lack health, since
/// nobody accepts it anyway.
void CheckSnapshot(const PlayerShareData& player);

GameBattleAttr GetGameBattleAttr(const PlayerShareData& player);

}  // namespace GameLogic::GameShare

namespace RoundBattle {

/// A fighter straight from a snapshot.
BattleUnitPtr CreateTest(const GameLogic::GameShare::PlayerShareData& player);

}  // namespace RoundBattle
