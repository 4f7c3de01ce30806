#pragma once

#include <functional>

#include "engine/Service.h"
#include "protocol/receive/ReceiveHandle.h"
#include "protocol/send/SendHandler.h"

/// The client's link to the local session. It carries bytes like a network would, but within the call: when
/// a send returns, the request's pushes and then its response have been through their callbacks.
class NetManager final : public Engine::Service<NetManager>, private ISend {
public:
    /// Becomes the client of `GameManager`'s session, which must outlive it.
    NetManager();
    ~NetManager() override;

    static SendHandler& Send() { return Current().send_; }
    static ReceiveHandle& Receive() { return Current().receive_; }

    /// There is nothing to open, so this succeeds at once.
    static void ConnectAsync(const std::function<void(bool)>& callback) { callback(true); }

private:
    void Send(GameProtocol::MESSAGE_CODE opcode, const Protocol::Message* message) override;

    ReceiveHandle receive_;
    SendHandler send_{*this};
};
