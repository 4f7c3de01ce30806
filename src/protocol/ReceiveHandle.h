#pragma once

#include "protocol/LocalCodes.h"
#include "protocol/Receiver.h"

using BaseReceiveHandle = Protocol::Receiver<GameProtocol::MESSAGE_CODE>;

/// Hands the local session's responses and pushes to the mirrors and pages that registered for them.
class ReceiveHandle : public BaseReceiveHandle {
public:
    ReceiveHandle();
};
