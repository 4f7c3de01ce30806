/*
 * Joins a byte stream to its owner's callbacks and brings sends from any thread to the main
 * thread.
 */
#include "net/socket/CommonSocket.h"

#include "net/socket/SyncThread.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

void CommonSocket::Bind(std::unique_ptr<Tcp::Socket> socket, Owner owner) {
    Attach(std::move(socket));
    owner_ = std::move(owner);
}

void CommonSocket::Close() {
    Detach();
    owner_ = {};
}

void CommonSocket::send(std::string message) {
    SyncThread::Instance().Post([this, life = weak_from_this(), message = std::move(message)] {
        // The socket may have been destroyed between the post and this run, so `this` is used only
        // after the check.
        if (life.expired()) return;
        Enqueue(message);
        if (!isConnected()) return Debug::LogError("当前还未连接");
        StartSend();
    });
}

void CommonSocket::OnBytes(std::string_view bytes) {
    // A copy, since the callback may call `Close`, which clears `owner_` and would destroy the
    // function while it runs.
    const auto onReceive = owner_.onReceive;
    Debug::Guard([&] { onReceive(bytes); });
}

void CommonSocket::OnBroken(Direction direction, std::error_code error) {
    if (direction == Direction::Send) {
        Debug::LogError("HandleSend Error:" + (error ? error.message() : "Success"));
    } else if (error) {
        Debug::LogError("处理消息时 发生错误:" + error.message());
    }
    if (const Action onError = owner_.onError) onError();
}

}  // namespace ZelvoEngine_Chat::Net
