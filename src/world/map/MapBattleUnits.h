#pragma once

#include "battle/BattleUnit.h"
#include "world/map/Components.h"

/// The fighters that map units send into a battle.
namespace RoundBattle {

/// It holds the monster's own skill objects.
BattleUnitPtr CreateByMapUnit(const ZelvoEngine::Example::Map::MonsterComponent& monster);
BattleUnitPtr CreateByMapUnit(const ZelvoEngine::Example::Map::PlayerComponent& player);
/// A sparring partner: a copy of the player that can hardly hurt or be killed.
BattleUnitPtr CreateTest(const ZelvoEngine::Example::Map::PlayerComponent& player);

}  // namespace RoundBattle
