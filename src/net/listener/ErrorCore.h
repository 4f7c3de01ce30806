/*
 * Gives link and call failures fixed numbers and decides by numeric range which of them a remote
 * call throws. The place of a code is therefore part of its meaning: a new positive code up to
 * ERR_Exception throws, and one above it is handed to the caller.
 */
#pragma once

#include <cstdint>

namespace ZelvoEngine::Net {

/// Error codes for links and for the calls made over them. Some share a value.
struct ErrorCore {
    // Unscoped with a fixed underlying type, so the constants convert to std::int32_t and can be
    // passed straight to the check below.
    enum : std::int32_t {
        // Where a client socket failed.
        Client_HandleRecv_SocketNull = 200001,
        Client_HandleRecv_SocketError = 200002,
        Client_HandleRecv_BytesTransferred = 200003,
        Client_HandleData_SocketNull = 200004,
        Client_HandleData_ErrorMessage = 200005,
        Client_OnConnectComplete = 200006,
        Client_HandleSend_SocketError = 200007,
        Client_HandleSend_BytesTransferred = 200008,

        // The transport.
        ERR_KcpConnectTimeout = 100205,
        ERR_PeerDisconnect = 100208,
        ERR_SocketCantSend = 100209,
        ERR_SocketError = 100210,
        ERR_KcpWaitSendSizeTooLarge = 100211,
        ERR_KcpCreateError = 100212,
        ERR_SendMessageNotFoundTChannel = 100213,
        ERR_TChannelRecvError = 100214,
        ERR_MessageSocketParserError = 100215,
        ERR_KcpNotFoundChannel = 100216,
        ERR_WebsocketSendError = 100217,
        ERR_WebsocketPeerReset = 100218,
        ERR_WebsocketMessageTooBig = 100219,
        ERR_WebsocketRecvError = 100220,
        ERR_KcpReadNotSame = 100230,
        ERR_KcpSplitError = 100231,
        ERR_KcpSplitCountError = 100232,

        // The application.
        ERR_MyErrorCode = 110000,
        ERR_ActorLocationSenderTimeout = 110004,
        ERR_PacketParserError = 110005,
        ERR_KcpChannelAcceptTimeout = 110206,
        ERR_KcpRemoteDisconnect = 110207,
        ERR_WebsocketError = 110303,
        ERR_WebsocketConnectError = 110304,
        ERR_RpcFail = 110307,
        ERR_ReloadFail = 110308,
        ERR_ConnectGateKeyError = 110309,
        ERR_SessionSendOrRecvTimeout = 110311,
        ERR_OuterSessionRecvInnerMessage = 110312,
        ERR_NotFoundActor = 110313,
        ERR_ActorTimeout = 110315,
        ERR_UnverifiedSessionSendMessage = 110316,
        // These four run from 110317 to 110320, but the first timeout of this name is 110004, so a
        // range test on the four misses it.
        ERR_ActorLocationSenderTimeout2 = 110317,
        ERR_ActorLocationSenderTimeout3 = 110318,
        ERR_ActorLocationSenderTimeout4 = 110319,
        ERR_ActorLocationSenderTimeout5 = 110320,
        ERR_KcpRouterTimeout = 110401,
        ERR_KcpRouterTooManyPackets = 110402,
        // Same number as ERR_KcpRouterTooManyPackets: a receiver cannot tell the two apart, and a
        // switch with a case for both does not compile.
        ERR_KcpRouterSame = 110402,
        ERR_Exception = 200000,
        // Also the value of Client_HandleRecv_SocketNull. It is one past ERR_Exception, so a
        // cancelled call does not throw.
        ERR_Cancel = 200001,
    };

    /// Whether a remote call that ends with `error` throws. The codes above ERR_Exception, and -1, are left
    /// to the caller.
    static constexpr bool IsRpcNeedThrowException(std::int32_t error) {
        // 110307 and 200000 throw; 0, -1 and 200001 do not. Other negative values, such as -2,
        // pass all three tests and throw too.
        return error != 0 && error != -1 && error <= ERR_Exception;
    }
};

}  // namespace ZelvoEngine::Net
