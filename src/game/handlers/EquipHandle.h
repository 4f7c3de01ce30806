#pragma once

#include <optional>

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Wearing, refining, locking and dismantling equipment.
class EquipHandle final : public BaseHandle {
public:
    /// Puts a piece on the role, or says why not.
    static std::optional<Refusal> Wear(SessionData& data, DB_Equip& equip);

private:
    void BindEvent() override;

    GameProtocol::CS_EQUIP_UP_RSP EQUIP_UP(const GameProtocol::CS_EQUIP_UP_REQ& req);
    GameProtocol::CS_EQUIP_DOWN_RSP EQUIP_DOWN(const GameProtocol::CS_EQUIP_DOWN_REQ& req);
    GameProtocol::CS_EQUIP_DEC_RSP EQUIP_DEC(const GameProtocol::CS_EQUIP_DEC_REQ& req);
    GameProtocol::CS_EQUIP_ENHANCE_RSP EQUIP_ENHANCE(const GameProtocol::CS_EQUIP_ENHANCE_REQ& req);

    GameProtocol::CS_EQUIP_ENHANCE_RSP Enhance(const GameProtocol::CS_EQUIP_ENHANCE_REQ& req);
    GameProtocol::CS_EQUIP_ENHANCE_RSP Refine(DB_Equip& equip);
};

}  // namespace GameLogic
