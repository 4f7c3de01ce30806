/*
 * Drives one TCP link through idle, connecting and connected, with the two socket pointers as the
 * state. ConnectAsync fills attempt_, FinishAttempt moves that socket into commonSocket_ and
 * starts reading, and both a deliberate Close and a socket error end in Release, which empties
 * both.
 */
#include "net/link/ClientBase.h"

#include <utility>

#include "net/socket/SyncThread.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

void ClientBase::ConnectAsync(const std::string& ip, std::int32_t port, ConnectCallback callback) {
    if (!IsIdle()) {
        Debug::LogError(IsConnecting() ? "正在连接中..." : "已经连接上了...");
        if (callback) callback(false);
        return;
    }
    attempt_ = SyncThread::Instance().sockets().Connect({ip, port}, [this, callback](std::error_code error) {
        FinishAttempt(!error);
        if (callback) callback(!error);
    });
    // Set only after Connect has returned, so an address that throws leaves the flag as it was.
    isLinkWanted_ = true;
}

void ClientBase::Close() {
    isLinkWanted_ = false;
    if (IsIdle()) return;
    Debug::Log("主动断开连接");
    Release();
}

void ClientBase::send(std::string message) {
    if (IsConnected()) return commonSocket_->send(std::move(message));
    // Without a link that was asked for, the game plays offline, as it does by design.
    if (isLinkWanted_) Debug::LogError("当前尚未连接成功 请先进行连接:False");
}

void ClientBase::FinishAttempt(bool isConnected) {
    // Moved out before the caller's callback runs, so after a failure the client is already idle
    // and that callback may connect again.
    auto socket = std::move(attempt_);
    if (!isConnected) return;

    commonSocket_ = std::make_shared<CommonSocket>();
    commonSocket_->Bind(std::move(socket),
                        {
                            .onError = [this] { TearDown(); },
                            .onReceive = [this](std::string_view data) { OnReceive(data); },
                            .getConnect = [this] { return IsConnected(); },
                        });
    commonSocket_->StartRecv();
}

void ClientBase::TearDown() {
    Debug::LogError("被动断开连接");
    Release();
    Debug::Guard([&] { OnDisConnect(); });
}

void ClientBase::Release() {
    attempt_.reset();
    // The member is null before Close runs, so IsConnected is already false during it, while the
    // local pointer keeps the socket alive until it returns.
    if (const auto link = std::exchange(commonSocket_, nullptr)) link->Close();
    OnClosed();
}

}  // namespace ZelvoEngine_Chat::Net
