#pragma once

namespace ZelvoEngine_Chat {

/// The events of the online link.
enum class NetCode {
    OnConnectComplete = 0,  ///< after every attempt; `IsConnected` tells how it went
    OnDisConnect = 1,
    OnReceiveHeartbeat = 2,
    OnServerFull = 3,
    OnAutoConnect = 4,  ///< another attempt has been scheduled
};

}  // namespace ZelvoEngine_Chat
