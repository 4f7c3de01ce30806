/*
 * Ties a socket to a server session. `Init` binds it, starts receiving and calls `OnStart`; later
 * bytes pass through `Deliver`, and a broken link ends in `Close`.
 */
#include "net/server/SessionBase.h"

#include <fmt/format.h>

#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

// The server lets go of a session when it closes, so whatever may close it holds on to it until it is done.

void SessionBase::Init(std::int64_t id, std::unique_ptr<Tcp::Socket> socket) {
    id_ = id;
    socket->SetNoDelay();
    remoteAddress_ = socket->RemoteAddress();
    commonSocket_->Bind(std::move(socket),
                        {
                            .onError = [this] { Close(); },
                            .onReceive = [this](std::string_view bytes) { Deliver(bytes); },
                            .getConnect = [this] { return !IsDisposed(); },
                        });
    commonSocket_->StartRecv();
    OnStart();
}

void SessionBase::Close() {
    if (IsDisposed()) return;
    const auto self = shared_from_this();
    // This comes before the event, so `IsDisposed` is already true for the listeners, and a nested
    // `Close` returns at once.
    commonSocket_->Close();
    try {
        onDispose.Invoke(id_);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("断开时发送错误:{}", error.what()));
    }
    onDispose.RemoveAllListeners();
    onReceive.RemoveAllListeners();
}

std::string SessionBase::ToString() const {
    return fmt::format("Id:{0} Ip:{1}", id_, remoteAddress_.ToString());
}

void SessionBase::Deliver(std::string_view bytes) {
    const auto self = shared_from_this();
    // The subclass sees the bytes before the listeners do. It may close the session here, which
    // leaves `onReceive` without listeners.
    OnReceive(bytes);
    onReceive.Invoke(bytes);
}

}  // namespace ZelvoEngine_Chat::Net
