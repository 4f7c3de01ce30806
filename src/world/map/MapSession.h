#pragma once

#include <cstdint>

#include "battle/BattleSkill.h"
#include "config/attributes/GameBattleAttr.h"
#include "core/maths/Vector2Int.h"
#include "protocol/GameProtocol.pb.h"
#include "store/records/Role.h"

namespace ZelvoEngine::Example::Map {

/// The signed-in player, as far as the map is concerned with it. The game session implements this.
class MapSession {
public:
    virtual ~MapSession() = default;

    virtual const GameLogic::DB_Role& GetRole() const = 0;
    virtual std::int64_t GetUserGuid() const = 0;
    virtual std::uint32_t Level() = 0;
    virtual GameBattleAttr GetMergeBattleAttr() = 0;
    virtual RoundBattle::BattleSkills GetCurEquipSkillConfigs() = 0;

    /// Writes the role's field, stores the role and pushes it.
    virtual void SetLastMapResRefreshTime(std::uint64_t time) = 0;

    virtual void SyncMapMessage(const GameProtocol::SYNC_MAP_NODE_INFO& message) = 0;
    virtual void SyncMapMessage(const GameProtocol::SYNC_UPDATE_POSITION& message) = 0;
};

/// A session about to be placed on a map, and where its role last stood. The session must stay alive for as
/// long as the maps tick.
class Player {
public:
    explicit Player(MapSession& signedIn) : session(signedIn) {}

    int map_id() const { return static_cast<int>(session.GetRole().map_id); }
    Vector2Int index() const { return {session.GetRole().position.first, session.GetRole().position.second}; }

    MapSession& session;
};

}  // namespace ZelvoEngine::Example::Map
