#pragma once

#include "protocol/codes/LocalCodes.h"
#include "protocol/receive/Receiver.h"

using BaseReceiveHandle = Protocol::Receiver<GameProtocol::MESSAGE_CODE>;

/// Hands the local session's responses and pushes to the mirrors and pages that registered for them.
class ReceiveHandle : public BaseReceiveHandle {
public:
    ReceiveHandle();
};
