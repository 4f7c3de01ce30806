#pragma once

#include "engine/Signal.h"
#include "engine/scene/Component.h"
#include "net/link/ZelvoClient.h"
#include "net/online/NetCode.h"
#include "net/online/ServerAddress.h"

namespace ZelvoEngine_Chat {

/// Holds a link to the server: sends heartbeats, reconnects, and deals with the link's own codes.
class BaseClientApp : public Engine::Component, public ServerAddress {
public:
    using ConnectCallback = Net::ClientBase::ConnectCallback;

    /// The callback hears of this attempt and of each automatic one that follows from its failure.
    /// Throws if the address is malformed.
    void ConnectAsync(ConnectCallback callback = {});
    void SetAutoConnect(bool state) { isAutoConnect = state; }
    bool IsConnected() const { return client.IsConnected(); }

    void SendMessage(std::int32_t opcode, std::string_view message) { client.SendMessage(opcode, message); }
    void Echo(std::string_view msg) { client.Echo(msg); }
    void Heartbeat();
    /// The last heartbeat's round trip, in milliseconds.
    std::uint32_t delayTime() const { return delayTime_; }

    float heartTime = 10;  ///< seconds
    bool isAutoConnect = true;
    float autoConnectWaitTime = 1;  ///< seconds, whatever the time scale
    Net::ZelvoClient client;
    Engine::Signal<NetCode> netEvent;

protected:
    /// A frame whose code is not one of the link's own.
    virtual void OnReceiveMessage(std::int32_t opcode, std::string_view message) = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnConnected();
    void OnLinkLost();
    void OnFrame(std::int32_t opcode, std::string_view message);
    void Raise(NetCode event);
    /// Does so, and returns true, only if reconnection is on and no link is up or under way.
    bool ScheduleReconnect(const ConnectCallback& callback);
    Engine::Routine Reconnect(ConnectCallback callback);

    Engine::RoutineHandle reconnection_;
    std::uint64_t curHeartSendTime_ = 0;  ///< Unix milliseconds
    std::uint32_t delayTime_ = 0;
};

}  // namespace ZelvoEngine_Chat
