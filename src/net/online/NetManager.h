#pragma once

#include <cstdint>
#include <functional>

#include "core/services/MonoSingleton.h"
#include "net/online/NetCode.h"
#include "protocol/receive/OnlineReceiveHandle.h"
#include "protocol/send/OnlineSendHandler.h"

namespace ZelvoEngine_Chat {

class GameClient;

/// The online client as the rest of the game sees it: `NetManager::I()->Send().CHAT(req)`.
class NetManager : public MonoSingleton<NetManager> {
public:
    using NetEventAction = std::function<void(NetCode)>;

    /// Adds the facade and its client to the scene, aimed at the server that the settings name.
    static Engine::Handle<NetManager> Create();

    const SendHandler& Send() const;
    ReceiveHandle& Receive() const;
    bool IsConnected() const;
    /// The last heartbeat's round trip, in milliseconds.
    std::uint32_t delayTime() const;

    void SetAutoConnect(bool state) const;
    /// Replaces the one listener of the link's events.
    void RegistNetEvent(NetEventAction netEventAction) { netEventAction_ = std::move(netEventAction); }

    /// The game plays offline: this opens no link and never calls back. `client().ConnectAsync` does.
    void Connect(const std::function<void(bool)>& /*callback*/ = {}) const {}

    GameClient& client() const;

private:
    void OnAwake() override;

    Engine::Handle<GameClient> client_;
    NetEventAction netEventAction_;
};

}  // namespace ZelvoEngine_Chat
