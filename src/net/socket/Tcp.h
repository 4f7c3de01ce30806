#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Action.h"

/// IPv4 TCP that never blocks. Sockets are used on one thread, their owner's, and destroying one closes it.
/// A callback runs later on that same thread, and not at all once its socket is gone.
namespace Tcp {

struct EndPoint {
    static constexpr std::string_view AnyAddress = "0.0.0.0";

    std::string address;  ///< dotted decimal
    std::int32_t port = 0;

    std::string ToString() const { return address + ":" + std::to_string(port); }
};

/// The outcome of a read or a write. No bytes and no error mean that the peer has closed its side.
struct Transfer {
    std::size_t count = 0;
    std::error_code error;
    bool wouldBlock = false;  ///< nothing happened; try again when the socket is ready
};

class Socket {
public:
    virtual ~Socket() = default;

    virtual Transfer Read(std::span<char> buffer) = 0;
    /// May take only the first of the bytes.
    virtual Transfer Write(std::string_view bytes) = 0;
    virtual void WhenReadable(Action action) = 0;
    virtual void WhenWritable(Action action) = 0;

    /// Small writes leave at once instead of being gathered.
    virtual void SetNoDelay() = 0;
    virtual EndPoint RemoteAddress() const = 0;
};

/// A listening socket.
class Acceptor {
public:
    struct Callbacks {
        /// Must not throw.
        std::function<void(std::unique_ptr<Socket>)> onAccept;
        /// No link is accepted after this.
        std::function<void(std::error_code)> onError;
    };

    virtual ~Acceptor() = default;

    /// The port in use, which the system chose if 0 was asked for.
    virtual std::int32_t Port() const = 0;
};

}  // namespace Tcp
