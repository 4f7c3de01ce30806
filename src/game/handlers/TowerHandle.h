#pragma once

#include <cstdint>

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Fighting the ten opponents of a tower floor, and climbing once enough of them are beaten.
class TowerHandle final : public BaseHandle {
    struct Defenders {
        TowerUnitInfo info;
        RoundBattle::BattleFormation formation;
    };

    void BindEvent() override;

    /// Gives neither task progress nor skill practice.
    GameProtocol::CS_TOWER_ATK_RSP TOWER_ATK(const GameProtocol::CS_TOWER_ATK_REQ& req);
    GameProtocol::CS_TOWER_COMMON_RSP TOWER_COMMON(const GameProtocol::CS_TOWER_COMMON_REQ& req);

    static Defenders GetTowerUnitInfo(int seed, std::uint32_t floor);
    int GetCompleteNum() const;
};

}  // namespace GameLogic
