#pragma once

#include "net/online/GameClient.h"

namespace ZelvoEngine_Chat {

/// The game's client on its own. It connects when it starts, and the key 1 logs in with the test account.
class TestClient : public GameClient {
private:
    void Start() override;
    void Update() override;
};

}  // namespace ZelvoEngine_Chat
