#pragma once

#include "net/online/ChatManager.h"
#include "net/online/RankManager.h"
#include "net/online/UserManager.h"

namespace ZelvoEngine_Chat {

/// The online side of a running game: the client with its stores, and what the save and the session tell the
/// server. Create it once the game logic runs; it calls the stores' `Init`, and opens no link.
class OnlineServices {
public:
    OnlineServices();
    ~OnlineServices();

private:
    Engine::Handle<NetManager> facade_ = NetManager::Create();
    ChatManager chat_;
    RankManager rank_;
    UserManager user_;
};

}  // namespace ZelvoEngine_Chat
