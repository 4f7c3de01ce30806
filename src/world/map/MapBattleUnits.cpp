/*
 * Turns monsters and players of the map into battle units. Both player variants gather name, level
 * and skills in one helper and differ in the attributes they pass to it.
 */
#include "world/map/MapBattleUnits.h"

namespace RoundBattle {

using ZelvoEngine::Example::Map::MonsterComponent;
using ZelvoEngine::Example::Map::PlayerComponent;

namespace {

BattleUnitPtr CreateWith(const PlayerComponent& player, GameBattleAttr attributes) {
    auto skills = player.Skills();
    return BattleUnit::CreatePlayer(player.name(), player.level(), std::move(attributes), std::move(skills));
}

}  // namespace

BattleUnitPtr CreateByMapUnit(const MonsterComponent& monster) {
    return BattleUnit::CreateByMonster(monster.monsterInfoConfig(), monster.level, monster.Skills,
                                       monster.quality);
}

BattleUnitPtr CreateByMapUnit(const PlayerComponent& player) {
    return CreateWith(player, player.GetGameBattle());
}

BattleUnitPtr CreateTest(const PlayerComponent& player) {
    // A copy, so the test values do not reach the attributes used by `CreateByMapUnit`. It must be
    // altered before it is moved on.
    auto attributes = player.GetGameBattle();
    attributes.BattleTest();
    return CreateWith(player, std::move(attributes));
}

}  // namespace RoundBattle
