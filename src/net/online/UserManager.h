#pragma once

#include <optional>

#include "net/online/OnlineStore.h"

namespace ZelvoEngine_Chat {

/// The player's account on the online server.
class UserManager : public OnlineStore<UserManager> {
public:
    static void Init();

    /// Nothing until the server has pushed it.
    static std::optional<GameProtocol2::PB_USER>& user() { return Current().user_; }

private:
    void McSyncAllData(const GameProtocol2::SYNC_ALL_DATA& sync);
    void McSyncUser(const GameProtocol2::SYNC_USER& sync);

    std::optional<GameProtocol2::PB_USER> user_;
};

}  // namespace ZelvoEngine_Chat
