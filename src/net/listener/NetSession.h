#pragma once

#include <functional>
#include <string>

#include "net/socket/Stream.h"

namespace ZelvoEngine::Net {

/// The base of a link that a `NetListener` has accepted. It lives on the owner thread of the
/// `ThreadSynchronizationContext`.
class NetSession : public Tcp::Stream {
public:
    using DisposeAction = std::function<void(std::int64_t id)>;
    using ReceiveAction = std::function<void(std::string_view message)>;

    NetSession();

    void Init(std::int64_t id, std::unique_ptr<Tcp::Socket> socket, DisposeAction onDispose,
              ReceiveAction onReceive);
    /// Only the first call does anything.
    void Dispose();

    /// 0 once disposed.
    std::int64_t Id() const { return id_; }
    bool IsDisposed() const { return id_ == 0; }
    const Tcp::EndPoint& RemoteAddress() const { return remoteAddress_; }
    virtual std::string ToString() const;

    /// From any thread. Once disposed, the bytes are dropped.
    void send(std::string message);

    void OnRecvComplete() { HandleRecv(); }
    void OnSendComplete() { StartSend(); }
    void OnDisconnectComplete() { Dispose(); }
    void OnError(std::int32_t /*error*/) { Dispose(); }

protected:
    virtual void OnStart() = 0;
    /// A failure here ends the session.
    virtual void OnReceive(std::string_view message) = 0;

private:
    void OnBytes(std::string_view bytes) final;
    void OnBroken(Direction /*direction*/, std::error_code /*error*/) final { Dispose(); }

    std::int64_t id_ = 0;
    Tcp::EndPoint remoteAddress_;
    DisposeAction onDispose_;
    ReceiveAction onReceive_;
};

}  // namespace ZelvoEngine::Net
