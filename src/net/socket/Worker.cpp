/*
 * Runs TCP on asio with one background thread that only waits for readiness and connects. Reads,
 * writes and accepts happen on the owner's thread without blocking. Each completion crosses over
 * through the owner's queue, wrapped by `HandOver`, which drops it if its socket or acceptor has
 * gone. The loop starts with the first `Connect` or `Listen`.
 */
#include "net/socket/Worker.h"

#include <stdexcept>
#include <thread>
#include <utility>

// All that crosses threads here goes through a locked queue, and ThreadSanitizer cannot follow bare fences.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Tcp {

using asio::ip::tcp;

/// Shared by the worker and its sockets, since a socket must not outlive its context.
struct Worker::Loop {
    explicit Loop(SyncActionContainer& queue) : ownerQueue(queue) {}

    SyncActionContainer& ownerQueue;
    asio::io_context context;
    // Without this guard `run` would return as soon as no operation was pending, and later waits
    // would never complete.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last because the thread starts at once and uses the members above, which must be
    // complete by then.
    std::thread thread{[this] { context.run(); }};
};

namespace {

using Completion = std::function<void(std::error_code)>;

tcp::endpoint Parse(const EndPoint& endPoint) {
    std::error_code error;
    const auto address = asio::ip::make_address_v4(endPoint.address, error);
    // Checked before the cast, which would wrap: 65535 passes, while 70000 would otherwise become
    // port 4464.
    if (error || !std::in_range<std::uint16_t>(endPoint.port)) {
        throw std::invalid_argument("Not an IPv4 address and port: " + endPoint.ToString());
    }
    return {address, static_cast<std::uint16_t>(endPoint.port)};
}

// The end of the stream becomes a `Transfer` with nothing set. An empty buffer or empty write
// would look the same, so callers must pass at least one byte.
Transfer Outcome(std::size_t count, std::error_code error) {
    if (error == asio::error::would_block) return {.wouldBlock = true};
    if (error == asio::error::eof) return {};
    return {.count = count, .error = error};
}

/// Carries the completions of one socket to the owner thread, for as long as that socket lives.
class HandOver {
public:
    explicit HandOver(std::shared_ptr<Worker::Loop> loop) : loop_(std::move(loop)) {}

    const std::shared_ptr<Worker::Loop>& loop() const { return loop_; }
    std::weak_ptr<void> Life() const { return life_; }

    // The returned handler runs on the socket thread and does nothing there but post. It moves the
    // completion out, so it is good for one call.
    auto operator()(Completion completion) const {
        return [&queue = loop_->ownerQueue, life = Life(),
                completion = std::move(completion)](std::error_code error) mutable {
            queue.PostNext([life, completion = std::move(completion), error] {
                // Tested on the owner thread, where sockets are also destroyed, so the socket
                // cannot vanish between the test and the call.
                if (!life.expired()) completion(error);
            });
        };
    }

private:
    std::shared_ptr<Worker::Loop> loop_;
    std::shared_ptr<void> life_ = std::make_shared<bool>();
};

class AsioSocket final : public Socket {
public:
    explicit AsioSocket(std::shared_ptr<Worker::Loop> loop)
        : handOver_(std::move(loop)), socket_(handOver_.loop()->context) {}

    void Connect(const tcp::endpoint& remote, Completion onDone) {
        remote_ = remote;
        socket_.async_connect(remote, handOver_([this, onDone = std::move(onDone)](std::error_code error) {
                                  // A failure here is reported as a failed connect, so a socket
                                  // reported as connected never blocks.
                                  if (!error) socket_.non_blocking(true, error);
                                  onDone(error);
                              }));
    }

    std::error_code AcceptFrom(tcp::acceptor& acceptor) {
        std::error_code error;
        acceptor.accept(socket_, remote_, error);
        if (!error) socket_.non_blocking(true, error);
        return error;
    }

    Transfer Read(std::span<char> buffer) override {
        std::error_code error;
        const auto count = socket_.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        return Outcome(count, error);
    }

    Transfer Write(std::string_view bytes) override {
        std::error_code error;
        const auto count = socket_.write_some(asio::buffer(bytes), error);
        return Outcome(count, error);
    }

    void WhenReadable(Action action) override { When(tcp::socket::wait_read, std::move(action)); }
    void WhenWritable(Action action) override { When(tcp::socket::wait_write, std::move(action)); }

    void SetNoDelay() override { socket_.set_option(tcp::no_delay(true)); }
    EndPoint RemoteAddress() const override { return {remote_.address().to_string(), remote_.port()}; }

private:
    // One wait gives one call; whoever wants to hear again must ask again.
    void When(tcp::socket::wait_type readiness, Action action) {
        // If the wait fails, the read or write that follows tells why.
        socket_.async_wait(readiness, handOver_([action = std::move(action)](std::error_code) { action(); }));
    }

    // Declared first and so destroyed last: it keeps the loop, whose context `socket_` needs until
    // its own end.
    HandOver handOver_;
    tcp::socket socket_;
    tcp::endpoint remote_;
};

class AsioAcceptor final : public Acceptor {
public:
    AsioAcceptor(std::shared_ptr<Worker::Loop> loop, const tcp::endpoint& local, int backlog,
                 Callbacks callbacks)
        : handOver_(std::move(loop)),
          acceptor_(handOver_.loop()->context, tcp::v4()),
          callbacks_(std::move(callbacks)) {
        // Has to be set before `bind` to have an effect on it.
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        // `AcceptLinks` accepts until nobody is waiting; in blocking mode that last accept would
        // hold up the owner thread until another client came.
        acceptor_.non_blocking(true);
        acceptor_.bind(local);
        acceptor_.listen(backlog);
        AwaitLinks();
    }

    std::int32_t Port() const override { return acceptor_.local_endpoint().port(); }

private:
    void AwaitLinks() {
        acceptor_.async_wait(tcp::acceptor::wait_read, handOver_([this](std::error_code) { AcceptLinks(); }));
    }

    // Takes every waiting link in one go: with three clients waiting, three reach `onAccept`, and
    // the fourth accept would block, which starts the next wait.
    void AcceptLinks() {
        // A callback may close the acceptor.
        const auto life = handOver_.Life();
        // A copy, so a callback that destroys the acceptor does not destroy itself while running.
        const auto callbacks = callbacks_;
        while (!life.expired()) {
            auto socket = std::make_unique<AsioSocket>(handOver_.loop());
            const auto error = socket->AcceptFrom(acceptor_);
            // An aborted connection concerns one client that gave up early, so listening goes on.
            // Any other error ends it, as no new wait is started.
            if (error == asio::error::would_block || error == asio::error::connection_aborted)
                return AwaitLinks();
            if (error) return callbacks.onError(error);
            callbacks.onAccept(std::move(socket));
        }
    }

    HandOver handOver_;
    tcp::acceptor acceptor_;
    Callbacks callbacks_;
};

}  // namespace

Worker::~Worker() {
    if (!loop_) return;
    // Ends `run` despite the guard and pending waits. Sockets may keep the loop alive after the
    // worker, so the thread is joined here; from then on it cannot post to the owner's queue.
    loop_->context.stop();
    loop_->thread.join();
}

std::unique_ptr<Socket> Worker::Connect(const EndPoint& remote, Completion onDone) {
    // Parsed first, so a bad address throws to the caller and starts no thread; later failures go
    // to `onDone`.
    const auto endPoint = Parse(remote);
    auto socket = std::make_unique<AsioSocket>(RunningLoop());
    socket->Connect(endPoint, std::move(onDone));
    return socket;
}

std::unique_ptr<Acceptor> Worker::Listen(const EndPoint& local, int backlog, Acceptor::Callbacks callbacks) {
    const auto endPoint = Parse(local);
    return std::make_unique<AsioAcceptor>(RunningLoop(), endPoint, backlog, std::move(callbacks));
}

std::shared_ptr<Worker::Loop> Worker::RunningLoop() {
    // The thread starts here on first need, and later sockets share the same loop.
    if (!loop_) loop_ = std::make_shared<Loop>(ownerQueue_);
    return loop_;
}

}  // namespace Tcp
