#pragma once

#include "protocol/codes/OnlineCodes.h"
#include "protocol/send/Sender.h"

namespace ZelvoEngine_Chat {

using ISend = Protocol::ISend<GameProtocol2::MESSAGE_CODE>;

/// Sends requests to the online server, through a method for each code: `CHAT(req)`. Replies come later.
class SendHandler : public Protocol::Sender<GameProtocol2::MESSAGE_CODE> {
public:
    using Sender::Sender;

#define METHOD(name) PROTOCOL_SEND_METHOD(GameProtocol2, name)
    ONLINE_REQUESTS(METHOD)
#undef METHOD
};

}  // namespace ZelvoEngine_Chat
