/*
 * Runs an accepted socket as a session whose non-zero id_ doubles as the sign that it is alive.
 * Received bytes go to the listener's hook and then to the subclass, and a broken link or a
 * handler that throws ends in Dispose. Sends are posted to the synchronization context, so they
 * reach the stream on its owner thread.
 */
#include "net/listener/NetSession.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/routines/ThreadSynchronizationContext.h"
#include "core/services/Debug.h"

namespace ZelvoEngine::Net {
namespace {

constexpr std::size_t ReceiveSize = 2048;
constexpr std::size_t AllAtOnce = std::numeric_limits<std::size_t>::max();

}  // namespace

NetSession::NetSession() : Stream(ReceiveSize, AllAtOnce) {}

void NetSession::Init(std::int64_t id, std::unique_ptr<Tcp::Socket> socket, DisposeAction onDispose,
                      ReceiveAction onReceive) {
    // The id and hooks come before the first read: Dispose does nothing while id_ is 0, and
    // incoming bytes need their hook.
    id_ = id;
    onDispose_ = std::move(onDispose);
    onReceive_ = std::move(onReceive);
    socket->SetNoDelay();
    remoteAddress_ = socket->RemoteAddress();
    Attach(std::move(socket));
    StartRecv();
    OnStart();
}

void NetSession::Dispose() {
    if (IsDisposed()) return;
    // The hook may drop the listener's table entry and with it the last other reference, so this
    // one keeps the object alive to the end.
    const auto self = shared_from_this();
    // Cleared before the hook runs, because the listener's hook calls Dispose again and that call
    // must return at once.
    const auto id = std::exchange(id_, 0);
    try {
        if (onDispose_) onDispose_(id);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("断开时发送错误:{}", error.what()));
    }
    Detach();
    onDispose_ = nullptr;
    onReceive_ = nullptr;
}

std::string NetSession::ToString() const {
    return fmt::format("Id:{0} Ip:{1}", id_, remoteAddress_.ToString());
}

void NetSession::send(std::string message) {
    ThreadSynchronizationContext::Instance().Post(
        [this, life = weak_from_this(), message = std::move(message)] {
            // The queued send holds only a weak pointer, so it does not prolong the session's
            // life.
            if (life.expired()) return;
            Enqueue(message);
            StartSend();
        });
}

void NetSession::OnBytes(std::string_view bytes) {
    try {
        // A copy, since the hook may dispose the session, which empties onReceive_ while the
        // function is still running.
        if (const auto onReceive = onReceive_) onReceive(bytes);
        OnReceive(bytes);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("ip: {0} {1}", remoteAddress_.ToString(), error.what()));
        Dispose();
    }
}

}  // namespace ZelvoEngine::Net
