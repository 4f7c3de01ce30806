#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "net/server/LinkTable.h"
#include "net/server/SessionBase.h"
#include "net/socket/SyncThread.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

/// Accepts links up to a maximum and keeps a session of class `T` for each. Main thread only. Destroying it
/// closes the links that nobody else holds, without any event.
template <std::derived_from<SessionBase> T>
class ServerBase {
public:
    using SessionPtr = std::shared_ptr<T>;

    explicit ServerBase(std::size_t maxConnections) : maxConnections_(maxConnections) {}
    virtual ~ServerBase() = default;

    /// Listens on every local address. Both forms throw if the port cannot be had.
    void Start(std::int32_t port) { Start({std::string(Tcp::EndPoint::AnyAddress), port}); }
    void Start(const Tcp::EndPoint& ipEndPoint) {
        acceptor_ = SyncThread::Instance().sockets().Listen(
            ipEndPoint, Backlog,
            {
                .onAccept = [this](auto socket) { Debug::Guard([&] { Accept(std::move(socket)); }); },
                .onError = [](std::error_code error) { Debug::LogError("accept error " + error.message()); },
            });
        Debug::Log("正在监听:" + std::to_string(Port()));
    }

    /// Stops listening and forgets the sessions, whose links stay open.
    virtual void Close() {
        acceptor_.reset();
        links_.UnlistAll();
    }

    /// 0 unless listening.
    std::int32_t Port() const { return acceptor_ ? acceptor_->Port() : 0; }
    std::vector<SessionPtr> Sessions() const { return links_.Snapshot(); }
    std::int64_t CreateAcceptChannelId(std::uint32_t localConn) { return links_.NextId(localConn); }

protected:
    virtual void OnConnect(const SessionPtr& /*session*/) {}
    virtual void OnDisConnect(const SessionPtr& /*session*/) {}
    virtual void OnReceiveMessage(const SessionPtr& /*session*/, std::string_view /*data*/) {}
    /// The bytes that tell a client that there is no room for it.
    virtual std::string GetMaxConnectionsTip() const = 0;

    /// Makes a listener for the events of `session` that calls `action(session, ...)` while the server lives.
    template <class F>
    auto Forward(const SessionPtr& session, F action) const {
        return [life = links_.Life(), weakSession = std::weak_ptr(session), action](auto... arguments) {
            if (!life.expired()) action(weakSession.lock(), arguments...);
        };
    }

private:
    static constexpr int Backlog = 5;

    void Accept(std::unique_ptr<Tcp::Socket> socket) {
        if (links_.Size() >= maxConnections_) {
            Debug::LogError("TODO 达到最大连接数量:" + std::to_string(maxConnections_));
            socket->Write(GetMaxConnectionsTip());  // A new socket has room for one short frame.
            return;
        }

        const auto session = std::make_shared<T>();
        session->Init(links_.NextId(), std::move(socket));
        if (session->IsDisposed()) return;

        links_.Add(session->Id(), session);
        session->onDispose.AddListener(Forward(session, [this](const auto&, auto id) { Remove(id); }));
        session->onReceive.AddListener(
            Forward(session, [this](const auto& from, auto data) { OnReceiveMessage(from, data); }));
        OnConnect(session);
        Debug::Log("连接客户端:" + session->RemoteAddress().ToString());
    }

    void Remove(std::int64_t id) {
        const auto session = links_.Find(id);
        links_.Remove(id);
        if (!session) return;
        Debug::Log("移除客户端:" + session->RemoteAddress().ToString());
        OnDisConnect(session);
    }

    std::size_t maxConnections_;
    Tcp::LinkTable<T> links_;
    std::unique_ptr<Tcp::Acceptor> acceptor_;
};

}  // namespace ZelvoEngine_Chat::Net
