#pragma once

#include <stdexcept>

#include "world/map/MapSession.h"
#include "world/map/components/MapUnitComponent.h"

namespace ZelvoEngine::Example::Map {

/// The player's unit. It holds nothing itself: everything is read from the session at the moment of use.
class PlayerComponent final : public BattleComponent {
public:
    void BindSession(MapSession& gameSession) { session_ = &gameSession; }

    std::uint32_t level() const { return session().Level(); }
    std::string name() const { return session().GetRole().name.value_or(""); }
    std::int64_t role_guid() const { return session().GetRole().guid; }
    std::int64_t user_guid() const { return session().GetUserGuid(); }

    std::uint64_t last_map_res_refresh_time() const { return session().GetRole().last_map_res_refresh_time; }
    void Setlast_map_res_refresh_time(std::uint64_t value) { session().SetLastMapResRefreshTime(value); }

    RoundBattle::BattleSkills Skills() const { return session().GetCurEquipSkillConfigs(); }
    GameBattleAttr GetGameBattle() const override { return session().GetMergeBattleAttr(); }

private:
    MapSession& session() const {
        if (!session_) throw std::logic_error("玩家单位没有会话");
        return *session_;
    }

    MapSession* session_ = nullptr;
};

/// Makes a unit a listener: its session is told where it stands and what stands there with it.
class GridListenComponent final : public ArgComponent<MapSession*> {};

}  // namespace ZelvoEngine::Example::Map
