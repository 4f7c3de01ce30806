#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Choosing the area of the idle battle, and walking, fighting and gathering on the grid map.
class MapHandle final : public BaseHandle {
public:
    using MonsterComponent = ZelvoEngine::Example::Map::MonsterComponent;

    static bool IsNext(ZelvoEngine::Vector2Int a, ZelvoEngine::Vector2Int b);

    /// `monster`, and companions of the kinds that stand on its node: `count` units in all.
    static RoundBattle::BattleFormation CreateMonsterBattleFormation(const MonsterComponent& monster,
                                                                     int count);
    /// `monster`, and companions of its own kind: at least as many units as the player has.
    static RoundBattle::BattleFormation CreateMonsterBattleFormation(const MonsterComponent& monster,
                                                                     int playerCount, int& monsterCount);
    RoundBattle::BattleFormation CreatePlayerBattleFormation() const {
        return session().GetBattleFormation();
    }

private:
    void BindEvent() override;

    GameProtocol::CS_MAP_HANDLE_RSP MAP_HANDLE(const GameProtocol::CS_MAP_HANDLE_REQ& req);
    GameProtocol::CS_MAP_HANDLE_RSP MAP_HANDLE_ChangeMap(const GameProtocol::CS_MAP_HANDLE_REQ& req);
    GameProtocol::CS_MAP_MOVE_RSP MAP_MOVE(const GameProtocol::CS_MAP_MOVE_REQ& req);
    // These two reach any unit of the player's map, wherever the player stands.
    GameProtocol::CS_MAP_BATTLE_RSP MAP_BATTLE(const GameProtocol::CS_MAP_BATTLE_REQ& req);
    GameProtocol::CS_MAP_COLLECT_RSP MAP_COLLECT(const GameProtocol::CS_MAP_COLLECT_REQ& req);

    ZelvoEngine::EntityPtr FindUnit(std::uint64_t id) const;
    GameProtocol::PB_BATTLE_RECORD OnBattleMonster(const MonsterComponent& monster);
};

}  // namespace GameLogic
