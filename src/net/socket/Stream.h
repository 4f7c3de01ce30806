#pragma once

#include <memory>
#include <vector>

#include "net/frame/ByteQueue.h"
#include "net/socket/Tcp.h"

namespace Tcp {

/// Keeps the bytes of a connected socket flowing both ways, in order. It is held by a shared pointer, so its
/// owner may close it and let go of it from inside a callback.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    virtual ~Stream() = default;

    bool IsOpen() const { return socket_ != nullptr; }

    /// Goes on receiving until the link breaks or is closed. Nothing is received inside this call.
    void StartRecv();

protected:
    enum class Direction { Receive, Send };

    /// The most bytes that one read and one write may move.
    Stream(std::size_t receiveSize, std::size_t sendSize)
        : receiveBuffer_(receiveSize), sendSize_(sendSize) {}

    /// `bytes` last only for the call. Must not throw.
    virtual void OnBytes(std::string_view bytes) = 0;
    /// Without an error, the peer has closed its side.
    virtual void OnBroken(Direction direction, std::error_code error) = 0;

    void Attach(std::unique_ptr<Socket> socket) { socket_ = std::move(socket); }
    /// Closes the socket and drops what has not been sent.
    void Detach();

    /// Does nothing once closed.
    void Enqueue(std::string_view bytes);
    /// Sends what is queued: as much as possible now, and the rest as the socket takes it.
    void StartSend();
    /// Receives what has arrived.
    void HandleRecv();

private:
    void AwaitRoom();

    std::unique_ptr<Socket> socket_;
    std::vector<char> receiveBuffer_;
    std::size_t sendSize_;
    Framing::ByteQueue sendList_;
    bool isAwaitingBytes_ = false;
    bool isAwaitingRoom_ = false;
};

}  // namespace Tcp
