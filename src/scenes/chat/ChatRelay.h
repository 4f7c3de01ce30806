#pragma once

#include "engine/scene/Component.h"
#include "net/server/ZelvoServer.h"

/// Gives the chat scenes someone to talk to: a server on a free loopback port that pushes each line back.
class ChatRelay : public Engine::Component {
public:
    std::int32_t Port() const { return server_.Port(); }

private:
    void Awake() override;

    ZelvoEngine_Chat::Net::ZelvoServer server_{1};
};
