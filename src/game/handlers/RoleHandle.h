#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Cultivation: turning idle time into experience, and experience into levels.
class RoleHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_UP_LEVEL_RSP UP_LEVEL(const GameProtocol::CS_UP_LEVEL_REQ& req);
    GameProtocol::CS_RECEIVE_HANG_EXP_RSP RECEIVE_HANG_EXP(const GameProtocol::CS_RECEIVE_HANG_EXP_REQ& req);
};

}  // namespace GameLogic
