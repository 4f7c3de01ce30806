#pragma once

#include "engine/Signal.h"
#include "net/frame/OnlineFrames.h"
#include "net/link/ClientBase.h"

namespace ZelvoEngine_Chat::Net {

/// A client that speaks in frames. Its listeners may close it, but not destroy it.
class ZelvoClient : public ClientBase {
public:
    /// Throws if the payload is longer than `NetConst::MessageMaxLength`.
    void SendMessage(std::int32_t messageType, std::string_view messageData);
    void Echo(std::string_view msg) { SendMessage(ZelvoCommon::EchoOpcode, msg); }
    void Heartbeat() { SendMessage(ZelvoCommon::HeartbeatOpcode, {}); }

    Engine::Signal<std::int32_t, std::string_view> onReceiveMessage;
    Engine::Signal<> onDisConnect;

private:
    void OnReceive(std::string_view data) override;
    /// Half a frame must not run into the bytes of the next link.
    void OnClosed() override { messageContext_.Clear(); }
    void OnDisConnect() override { onDisConnect.Invoke(); }

    MessageContext messageContext_;
};

/// Writes an echo, or the notice of a full server, to the program's log. Returns whether the frame was one.
bool LogLinkNotice(std::int32_t opcode, std::string_view message);

}  // namespace ZelvoEngine_Chat::Net
