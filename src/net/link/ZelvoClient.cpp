/*
 * Turns received bytes into opcode-and-message events and outgoing messages into frames. Bytes
 * gather in messageContext_, because one chunk may hold part of a frame or several frames.
 */
#include "net/link/ZelvoClient.h"

#include "core/text/Utf8.h"

namespace ZelvoEngine_Chat::Net {

void ZelvoClient::SendMessage(std::int32_t messageType, std::string_view messageData) {
    send(PackWithinLimit(messageType, messageData));
}

void ZelvoClient::OnReceive(std::string_view data) {
    messageContext_.AddRange(data);
    messageContext_.GetMessage(NetConst::MessageMaxLength, [this](auto opcode, auto message, bool isError) {
        if (!isError) return onReceiveMessage.Invoke(opcode, message);
        Debug::LogError("收到非法数据 直接清空数据");
        // After a bad length the start of the next frame cannot be found, so all buffered bytes
        // go, but the link stays up.
        messageContext_.Clear();
    });
}

bool LogLinkNotice(std::int32_t opcode, std::string_view message) {
    switch (opcode) {
        case ZelvoCommon::MaxConnectionsTip: Engine::Log::Error("服务器爆满!"); return true;
        case ZelvoCommon::EchoOpcode:
            Engine::Log::Info("回显:" + Utf8::Sanitize(std::string(message)));
            return true;
        default: return false;
    }
}

}  // namespace ZelvoEngine_Chat::Net
