#pragma once

#include "net/socket/Stream.h"

namespace ZelvoEngine_Chat::Net {

/// The byte stream of one online link, at either end. A closed one is not bound again.
class CommonSocket final : public Tcp::Stream {
public:
    static constexpr std::size_t sendCount = 1024;
    static constexpr std::size_t receiveCount = 1024;

    struct Owner {
        Action onError;  ///< the link broke, or the peer closed it
        std::function<void(std::string_view bytes)> onReceive;
        std::function<bool()> getConnect;
    };

    CommonSocket() : Stream(receiveCount, sendCount) {}

    void Bind(std::unique_ptr<Tcp::Socket> socket, Owner owner);
    /// Closes the socket, drops what is queued and forgets the owner.
    void Close();

    bool isConnected() const { return owner_.getConnect && owner_.getConnect(); }

    /// From any thread. While the owner reports no link, the bytes stay queued.
    void send(std::string message);

private:
    void OnBytes(std::string_view bytes) override;
    void OnBroken(Direction direction, std::error_code error) override;

    Owner owner_;
};

}  // namespace ZelvoEngine_Chat::Net
