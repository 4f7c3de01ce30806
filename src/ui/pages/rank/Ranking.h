#pragma once

#include <vector>

#include "protocol/GameProtocol2.pb.h"
#include "ui/framework/BasePage.h"

/// What the ranked pages share: the player's standing, and the way from a row of players to an opponent.
namespace Ranking {

/// All zeros until the server has pushed the account.
GameProtocol2::PB_USER Standing();

/// Each of these tells the player why not.
bool CheckChallengesLeft();
bool CheckTargets(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp);

/// Fills the page's "content/list". A tap asks the server for that player's save.
void ShowRoles(BasePage& page, std::vector<GameProtocol2::PB_RANK_ROLE> roles);

/// Opens the opponent's page, if the save that came makes an opponent.
void McCsRankBattle(const GameProtocol2::CS_RANK_BATTLE_RSP& rsp);

}  // namespace Ranking
