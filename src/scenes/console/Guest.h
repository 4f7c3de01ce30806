#pragma once

#include "world/map/MapSession.h"

/// A player of the first level with no account behind it. It starts at the origin of the default map, and
/// ignores the map's pushes: the demo reads the entities themselves.
class Guest final : public ZelvoEngine::Example::Map::MapSession {
public:
    Guest() {
        role_.name = "游客";
        role_.map_id = 1;
    }

    const GameLogic::DB_User& user() const { return user_; }

    const GameLogic::DB_Role& GetRole() const override { return role_; }
    std::int64_t GetUserGuid() const override { return user_.guid; }
    std::uint32_t Level() override { return 1; }
    GameBattleAttr GetMergeBattleAttr() override { return GameBattleAttr::GetGameBattleAttr(1); }
    RoundBattle::BattleSkills GetCurEquipSkillConfigs() override { return {}; }
    void SetLastMapResRefreshTime(std::uint64_t time) override { role_.last_map_res_refresh_time = time; }
    void SyncMapMessage(const GameProtocol::SYNC_MAP_NODE_INFO&) override {}
    void SyncMapMessage(const GameProtocol::SYNC_UPDATE_POSITION&) override {}

private:
    GameLogic::DB_User user_;
    GameLogic::DB_Role role_;
};
