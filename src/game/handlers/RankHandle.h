#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// A ranked battle against the save that the request carries.
class RankHandle final : public BaseHandle {
    void BindEvent() override;

    /// It has no `ret`: a save that cannot be fought gets no response.
    GameProtocol::CS_RANK_BATTLE_RSP RANK_BATTLE(const GameProtocol::CS_RANK_BATTLE_REQ& req);
};

}  // namespace GameLogic
