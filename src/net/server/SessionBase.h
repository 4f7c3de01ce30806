#pragma once

#include <memory>
#include <string>

#include "engine/Signal.h"
#include "net/socket/CommonSocket.h"

namespace ZelvoEngine_Chat::Net {

/// The server's end of one link. Held by shared pointers; main thread only.
class SessionBase : public std::enable_shared_from_this<SessionBase> {
public:
    SessionBase() = default;
    SessionBase(const SessionBase&) = delete;
    SessionBase& operator=(const SessionBase&) = delete;
    virtual ~SessionBase() = default;

    void Init(std::int64_t id, std::unique_ptr<Tcp::Socket> socket);
    /// Only the first call does anything.
    virtual void Close();

    std::int64_t Id() const { return id_; }
    const Tcp::EndPoint& RemoteAddress() const { return remoteAddress_; }
    bool IsDisposed() const { return !commonSocket_->IsOpen(); }
    virtual std::string ToString() const;

    /// Once closed, the bytes are dropped with a line on the console.
    void send(std::string message) { commonSocket_->send(std::move(message)); }

    Engine::Signal<std::int64_t> onDispose;
    Engine::Signal<std::string_view> onReceive;

protected:
    virtual void OnStart() {}
    virtual void OnReceive(std::string_view /*bytes*/) {}

private:
    void Deliver(std::string_view bytes);

    std::int64_t id_ = 0;
    Tcp::EndPoint remoteAddress_;
    std::shared_ptr<CommonSocket> commonSocket_ = std::make_shared<CommonSocket>();
};

}  // namespace ZelvoEngine_Chat::Net
