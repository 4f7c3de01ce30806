/*
 * Cuts a session's byte stream into frames and reports each as an opcode with its payload; sending
 * packs the other way.
 */
#include "net/server/ZelvoSession.h"

#include <fmt/format.h>

namespace ZelvoEngine_Chat::Net {

void ZelvoSession::Close() {
    // The base's own hold ends when it returns, and the server may have let go by then, yet the
    // lines after it still touch members.
    const auto self = shared_from_this();
    SessionBase::Close();
    messageContext_.Clear();
    OnReceiveMessage.RemoveAllListeners();
}

void ZelvoSession::SendMessage(std::int32_t opcode, std::string_view messageData) {
    send(PackWithinLimit(opcode, messageData));
}

void ZelvoSession::SendMessageToAll(const std::vector<std::shared_ptr<ZelvoSession>>& sessions,
                                    std::int32_t messageType, std::string_view messageData) {
    // Packed once, ahead of the loop: a payload that is too long throws before any session has
    // been sent anything.
    const std::string frame = PackWithinLimit(messageType, messageData);
    // A copy, since a send that fails closes its session, and a listener may then change the list.
    for (const auto& session : std::vector(sessions)) session->send(frame);
}

void ZelvoSession::OnReceive(std::string_view bytes) {
    messageContext_.AddRange(bytes);
    messageContext_.GetMessage(NetConst::MessageMaxLength, [this](auto opcode, auto message, bool isError) {
        if (!isError) return OnFrame(opcode, message);
        Debug::LogError("收到非法数据 直接断开连接");
        Close();
    });
}

void ZelvoSession::OnFrame(std::int32_t opcode, std::string_view message) const {
    // A standard exception from a listener stops here, so it costs one message and not the link.
    try {
        OnReceiveMessage.Invoke(opcode, message);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("处理消息时发送错误:{}", error.what()));
    }
}

}  // namespace ZelvoEngine_Chat::Net
