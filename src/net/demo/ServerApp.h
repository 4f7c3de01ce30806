#pragma once

#include "engine/scene/Component.h"
#include "net/server/ZelvoServer.h"

/// An echo server to try clients against: it sends every frame back.
class ServerApp : public Engine::Component {
public:
    static constexpr std::size_t MaxConnections = 5;

    std::int32_t port = 6666;
    ZelvoEngine_Chat::Net::ZelvoServer server{MaxConnections};

private:
    void Start() override;
    void OnDestroy() override { server.Close(); }
};
