#pragma once

#include <vector>

#include "net/frame/OnlineFrames.h"
#include "net/server/SessionBase.h"

namespace ZelvoEngine_Chat::Net {

/// A session that speaks in frames. A bad length ends it.
class ZelvoSession : public SessionBase {
public:
    void Close() override;

    /// These throw if the payload is longer than `NetConst::MessageMaxLength`.
    void SendMessage(std::int32_t opcode, std::string_view messageData);
    static void SendMessageToAll(const std::vector<std::shared_ptr<ZelvoSession>>& sessions,
                                 std::int32_t messageType, std::string_view messageData);

    Engine::Signal<std::int32_t, std::string_view> OnReceiveMessage;

private:
    void OnReceive(std::string_view bytes) override;
    void OnFrame(std::int32_t opcode, std::string_view message) const;

    MessageContext messageContext_;
};

}  // namespace ZelvoEngine_Chat::Net
