/*
 * Declares the handler for requests that edit a battle plan; each request method takes one message
 * and returns its response, and is reached only through the binding made in BindEvent.
 */
#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// The formation and the battle type of a plan.
class BattlePlanHandle final : public BaseHandle {
    // Called by Init in the base once the session is set, so it can stay private.
    void BindEvent() override;

    GameProtocol::CS_BATTLE_PLAN_UP_UNIT_RSP BATTLE_PLAN_UP_UNIT(
        const GameProtocol::CS_BATTLE_PLAN_UP_UNIT_REQ& req);
    GameProtocol::CS_BATTLE_PLAN_DOWN_UNIT_RSP BATTLE_PLAN_DOWN_UNIT(
        const GameProtocol::CS_BATTLE_PLAN_DOWN_UNIT_REQ& req);
    GameProtocol::CS_BATTLE_PLAN_UP_EQUIP_RSP BATTLE_PLAN_UP_EQUIP(
        const GameProtocol::CS_BATTLE_PLAN_UP_EQUIP_REQ& req);
    GameProtocol::CS_BATTLE_PLAN_DOWN_EQUIP_RSP BATTLE_PLAN_DOWN_EQUIP(
        const GameProtocol::CS_BATTLE_PLAN_DOWN_EQUIP_REQ& req);
    GameProtocol::CS_BATTLE_PLAN_BATTLE_TYPE_RSP BATTLE_PLAN_BATTLE_TYPE(
        const GameProtocol::CS_BATTLE_PLAN_BATTLE_TYPE_REQ& req);
};

}  // namespace GameLogic
