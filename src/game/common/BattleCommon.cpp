/*
 * Sizes monster encounters by the chosen battle type, and runs a battle between two formations to
 * produce its record.
 */
#include "game/common/BattleCommon.h"

#include <algorithm>

#include "battle/Battle.h"
#include "core/random/Random.h"

namespace GameLogic::BattleCommon {

using RoundBattle::BattleFormation;
using ZelvoEngine::Random;

// Three fighters meet 1 to 3 monsters in a simple battle and 3 to 5 in a normal one, unless
// SlotCount is lower. A lone fighter in a simple battle meets exactly one.
Encounter DrawEncounter(BattleType type, int playerCount) {
    constexpr int spread = 2;
    constexpr int most = BattleFormation::SlotCount;

    switch (type) {
        case BattleType::Simple: return {Random::Next(std::max(playerCount - spread, 1), playerCount), 0.5f};
        case BattleType::Normal:
            return {Random::Next(playerCount, std::min(playerCount + spread, most)), 1.f};
    }
    return {Random::Next(1, most), 0.f};  // a stored plan may hold any number
}

GameProtocol::PB_BATTLE_RECORD Fight(BattleFormation attackers, BattleFormation defenders) {
    RoundBattle::Battle battle(std::move(attackers), std::move(defenders));
    battle.Execute();
    battle.record.mutable_result()->set_atk_is_win(battle.atkIsWin);
    // The battle is local and finished, so its record can be moved out.
    return std::move(battle.record);
}

}  // namespace GameLogic::BattleCommon
