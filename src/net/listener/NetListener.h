#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "core/routines/ThreadSynchronizationContext.h"
#include "core/services/Debug.h"
#include "engine/Signal.h"
#include "net/listener/NetSession.h"
#include "net/server/LinkTable.h"
#include "net/socket/Worker.h"

namespace ZelvoEngine::Net {

/// What servers built on a `NetListener` have in common.
class BaseServer {};

/// Accepts any number of links and keeps a session of class `T` for each. It needs no scene: its events run
/// whenever the `ThreadSynchronizationContext`, which must outlive it, is drained.
template <std::derived_from<NetSession> T>
class NetListener {
public:
    using SessionPtr = std::shared_ptr<T>;

    /// Listens on every local address. Both forms throw if the port cannot be had.
    void Start(std::int32_t port) { Start({std::string(Tcp::EndPoint::AnyAddress), port}); }
    void Start(const Tcp::EndPoint& ipEndPoint) {
        acceptor_ = worker_.Listen(
            ipEndPoint, Backlog,
            {
                .onAccept = [this](auto socket) { Engine::Log::Guard([&] { Accept(std::move(socket)); }); },
                .onError = [](std::error_code error) { Debug::LogError("accept error " + error.message()); },
            });
        Debug::Log("正在监听:" + std::to_string(Port()));
    }

    /// Stops listening and forgets the sessions, whose links stay open.
    void Close() {
        acceptor_.reset();
        links_.UnlistAll();
    }

    /// Ends the sessions that fail the check.
    void Clear(const std::function<bool(const SessionPtr&)>& checkFunc) {
        for (const auto& session : links_.Snapshot()) {
            if (!checkFunc(session)) Remove(session->Id());
        }
    }

    /// 0 unless listening.
    std::int32_t Port() const { return acceptor_ ? acceptor_->Port() : 0; }
    std::int64_t CreateAcceptChannelId(std::uint32_t localConn) { return links_.NextId(localConn); }

    Engine::Signal<const SessionPtr&> OnConnect;
    Engine::Signal<const SessionPtr&> OnDisConnect;
    Engine::Signal<const SessionPtr&, std::string_view> OnReceive;

private:
    static constexpr int Backlog = 1000;

    void Accept(std::unique_ptr<Tcp::Socket> socket) {
        const auto session = std::make_shared<T>();
        const auto life = links_.Life();
        const auto onDispose = [this, life](std::int64_t id) {
            if (!life.expired()) Remove(id);
        };
        const auto onReceive = [this, life, weakSession = std::weak_ptr(session)](std::string_view bytes) {
            if (!life.expired()) OnReceive.Invoke(weakSession.lock(), bytes);
        };
        session->Init(links_.NextId(), std::move(socket), onDispose, onReceive);
        if (session->IsDisposed()) return;

        links_.Add(session->Id(), session);
        Debug::Log("连接客户端:" + session->RemoteAddress().ToString());
        OnConnect.Invoke(session);
    }

    void Remove(std::int64_t id) {
        // Out of the table first: disposing the session leads back here.
        const auto session = links_.Find(id);
        links_.Remove(id);
        if (!session) return;
        Debug::Log("移除客户端:" + session->RemoteAddress().ToString());
        OnDisConnect.Invoke(session);
        session->Dispose();
    }

    Tcp::Worker worker_{ThreadSynchronizationContext::Instance()};
    Tcp::LinkTable<T> links_;
    std::unique_ptr<Tcp::Acceptor> acceptor_;
};

}  // namespace ZelvoEngine::Net
