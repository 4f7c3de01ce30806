#include "net/socket/Stream.h"

#include <utility>

namespace Tcp {
namespace {

/// After this many reads in a row the stream waits its turn, so that a flood cannot starve other links.
constexpr int ReadsAtOnce = 256;

}  // namespace

// The socket's callbacks end with the socket, which the stream owns: they can safely hold `this`.

void Stream::StartRecv() {
    if (!socket_ || std::exchange(isAwaitingBytes_, true)) return;
    socket_->WhenReadable([this] {
        isAwaitingBytes_ = false;
        HandleRecv();
    });
}

void Stream::HandleRecv() {
    const auto self = shared_from_this();
    for (int reads = 0; socket_ && reads < ReadsAtOnce; ++reads) {
        const Transfer received = socket_->Read(receiveBuffer_);
        if (received.wouldBlock) break;
        if (received.count == 0) return OnBroken(Direction::Receive, received.error);
        OnBytes({receiveBuffer_.data(), received.count});
    }
    StartRecv();
}

void Stream::Enqueue(std::string_view bytes) {
    if (socket_) sendList_.Append(bytes);
}

void Stream::StartSend() {
    const auto self = shared_from_this();
    while (!isAwaitingRoom_ && !sendList_.IsEmpty()) {
        const Transfer sent = socket_->Write(sendList_.View().substr(0, sendSize_));
        if (sent.wouldBlock) return AwaitRoom();
        if (sent.count == 0) return OnBroken(Direction::Send, sent.error);
        sendList_.DropFront(sent.count);
    }
}

void Stream::AwaitRoom() {
    isAwaitingRoom_ = true;
    socket_->WhenWritable([this] {
        isAwaitingRoom_ = false;
        StartSend();
    });
}

void Stream::Detach() {
    socket_.reset();
    sendList_.Clear();
}

}  // namespace Tcp
