#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Choosing the main gong fa and the secondary ones.
class GongFaHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_SET_GONGFA_RSP SET_GONGFA(const GameProtocol::CS_SET_GONGFA_REQ& req);
};

}  // namespace GameLogic
