#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// The skill slots of a plan, and the levels of skills.
class SkillHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_EQUIP_SKILL_RSP EQUIP_SKILL(const GameProtocol::CS_EQUIP_SKILL_REQ& req);
    GameProtocol::CS_UNEQUIP_SKILL_RSP UNEQUIP_SKILL(const GameProtocol::CS_UNEQUIP_SKILL_REQ& req);
    GameProtocol::CS_UP_SKILL_LEVEL_RSP UP_SKILL_LEVEL(const GameProtocol::CS_UP_SKILL_LEVEL_REQ& req);
};

}  // namespace GameLogic
