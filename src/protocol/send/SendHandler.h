#pragma once

#include "protocol/codes/LocalCodes.h"
#include "protocol/send/Sender.h"

using ISend = Protocol::ISend<GameProtocol::MESSAGE_CODE>;

/// Sends requests to the local session, through a method for each code: `UP_SKILL_LEVEL(req)`.
/// The pushes and the response have reached their callbacks by the time the method returns.
class SendHandler : public Protocol::Sender<GameProtocol::MESSAGE_CODE> {
public:
    using Sender::Sender;

#define METHOD(name) PROTOCOL_SEND_METHOD(GameProtocol, name)
    LOCAL_REQUESTS(METHOD)
#undef METHOD
};
