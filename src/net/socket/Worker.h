#pragma once

#include "core/routines/SyncActionContainer.h"
#include "net/socket/Tcp.h"

namespace Tcp {

/// Makes sockets and waits for them on a thread of its own, which starts with the first socket. That thread
/// touches no data: it only queues the callbacks for the owner thread.
class Worker {
public:
    explicit Worker(SyncActionContainer& ownerQueue) : ownerQueue_(ownerQueue) {}
    /// Does not wait for any peer. Sockets may outlive their worker, but get no more callbacks.
    ~Worker();

    /// Throws if the end point is malformed; every other failure goes to `onDone`.
    std::unique_ptr<Socket> Connect(const EndPoint& remote, std::function<void(std::error_code)> onDone);

    /// Throws if the end point is malformed or taken.
    std::unique_ptr<Acceptor> Listen(const EndPoint& local, int backlog, Acceptor::Callbacks callbacks);

    struct Loop;

private:
    std::shared_ptr<Loop> RunningLoop();

    SyncActionContainer& ownerQueue_;
    std::shared_ptr<Loop> loop_;
};

}  // namespace Tcp
