#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Signing in, and creating the account with its role.
class UserHandle final : public BaseHandle {
    void BindEvent() override;

    /// Signs in the first stored account, whatever the request says.
    GameProtocol::CS_LOGIN_RSP LOGIN(const GameProtocol::CS_LOGIN_REQ& req);
    GameProtocol::CS_REGIST_RSP REGIST(const GameProtocol::CS_REGIST_REQ& req);
};

}  // namespace GameLogic
