#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Forging materials into a piece of equipment.
class ForgingHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_EQUIP_FORGE_RSP EQUIP_FORGE(const GameProtocol::CS_EQUIP_FORGE_REQ& req);
};

}  // namespace GameLogic
