#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/socket/CommonSocket.h"

namespace ZelvoEngine_Chat::Net {

/// The client's end of a TCP link: idle, connecting or connected. Main thread only. Destroying it closes the
/// link, and no callback follows.
class ClientBase {
public:
    using ConnectCallback = std::function<void(bool isConnected)>;

    ClientBase() = default;
    ClientBase(const ClientBase&) = delete;
    ClientBase& operator=(const ClientBase&) = delete;
    virtual ~ClientBase() = default;

    /// One attempt. It fails at once unless the client is idle. A malformed address throws and changes
    /// nothing.
    void ConnectAsync(const std::string& ip, std::int32_t port, ConnectCallback callback);
    /// Ends the link or the attempt, without `OnDisConnect` and without the attempt's callback.
    void Close();

    bool IsConnected() const { return commonSocket_ != nullptr; }
    bool IsConnecting() const { return attempt_ != nullptr; }
    bool IsIdle() const { return !IsConnected() && !IsConnecting(); }

    /// Without a link the bytes are dropped, with an error on the console if a link was asked for and has not
    /// been closed on purpose since.
    void send(std::string message);

protected:
    virtual void OnReceive(std::string_view data) = 0;
    /// The link is gone, whichever side ended it.
    virtual void OnClosed() {}
    /// The link was lost; follows `OnClosed`.
    virtual void OnDisConnect() = 0;

private:
    void FinishAttempt(bool isConnected);
    void TearDown();
    void Release();

    std::unique_ptr<Tcp::Socket> attempt_;
    std::shared_ptr<CommonSocket> commonSocket_;
    /// An attempt was made since the last `Close`: a link is expected, and one that is missing is an error.
    bool isLinkWanted_ = false;
};

}  // namespace ZelvoEngine_Chat::Net
