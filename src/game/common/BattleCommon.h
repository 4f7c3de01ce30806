#pragma once

#include "battle/BattleFormation.h"
#include "protocol/GameProtocol.pb.h"

namespace GameLogic::BattleCommon {

/// How hard the player has asked monster battles to be.
struct Encounter {
    int monsterCount;
    float dropBonus;  ///< a fraction, added to every drop chance
};

/// Draws the number of monsters that face `playerCount` fighters.
Encounter DrawEncounter(BattleType type, int playerCount);

/// Fights the battle to its end. The record's result says who won, and has no rewards yet.
GameProtocol::PB_BATTLE_RECORD Fight(RoundBattle::BattleFormation attackers,
                                     RoundBattle::BattleFormation defenders);

}  // namespace GameLogic::BattleCommon
