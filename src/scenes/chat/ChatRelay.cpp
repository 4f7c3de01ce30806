/*
 * Runs a loopback server that returns heartbeats unchanged and turns each chat request into a sync
 * message with one line, stamped with the current time. Other codes get no answer.
 */
#include "scenes/chat/ChatRelay.h"

#include "core/time/TimeTool.h"
#include "protocol/GameProtocol2.pb.h"
#include "protocol/Message.h"

namespace {

using ZelvoEngine_Chat::Net::ZelvoSession;

void RelayFrame(const std::shared_ptr<ZelvoSession>& session, std::int32_t code, std::string_view payload) {
    if (code == ZelvoEngine_Chat::Net::ZelvoCommon::HeartbeatOpcode) session->SendMessage(code, payload);
    if (code != GameProtocol2::MC_CS_CHAT) return;

    GameProtocol2::SYNC_CHAT_MESSAGE sync;
    auto& line = *sync.add_messages();
    line.set_name("空谷回音");
    line.set_msg(Protocol::Decode<GameProtocol2::CS_CHAT_REQ>(payload).msg());
    line.set_time(ZelvoEngine_Chat::TimeTools::UTCUnixTimestamp());
    session->SendMessage(GameProtocol2::MC_SYNC_CHAT_MESSAGE, sync.SerializeAsString());
}

}  // namespace

void ChatRelay::Awake() {
    // Port 0 makes the system pick a free port, so Port() is useful only after this call.
    server_.Start({"127.0.0.1", 0});
    server_.onReceiveMessage.AddListener(RelayFrame);
}
