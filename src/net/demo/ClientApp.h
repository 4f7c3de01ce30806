#pragma once

#include "engine/scene/Component.h"
#include "net/link/ZelvoClient.h"

/// A bare framed client that keeps trying to be connected, with at most one attempt a frame.
class ClientApp : public Engine::Component {
public:
    explicit ClientApp(std::string ip = "127.0.0.1", std::int32_t port = 6666)
        : ip_(std::move(ip)), port_(port) {}

    ZelvoEngine_Chat::Net::ZelvoClient client;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { client.Close(); }
    void Connect();

    std::string ip_;
    std::int32_t port_;
    bool isRetryDue_ = false;
};
