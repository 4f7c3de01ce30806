#pragma once

#include "protocol/codes/OnlineCodes.h"
#include "protocol/receive/Receiver.h"

namespace ZelvoEngine_Chat {

using BaseReceiveHandle = Protocol::Receiver<GameProtocol2::MESSAGE_CODE>;

/// Hands the online server's responses and pushes to the stores and pages that registered for them.
class ReceiveHandle : public BaseReceiveHandle {
public:
    ReceiveHandle();

    /// `close` runs ahead of every callback, and closes the current page if that is the wait overlay.
    void SetCloseWaitOverlay(Action close) { beforeEachCallback_ = std::move(close); }
};

}  // namespace ZelvoEngine_Chat
