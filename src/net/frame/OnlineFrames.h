#pragma once

#include "net/frame/MessageContext.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

struct NetConst {
    /// Of a payload, in bytes.
    static constexpr std::int32_t MessageMaxLength = 6'553'500;
};

/// The codes that belong to the link itself rather than to the protocol.
struct ZelvoCommon {
    static constexpr std::int32_t EchoOpcode = -1000;
    static constexpr std::int32_t MaxConnectionsTip = -1001;
    static constexpr std::int32_t HeartbeatOpcode = -1002;
};

using PackTools = Framing::PackTools<Debug::Error>;
using MessageContext = Framing::MessageContext<Debug::Error>;

/// The frame of a message. Throws if the other end would refuse it for its length.
std::string PackWithinLimit(std::int32_t opcode, std::string_view message);

}  // namespace ZelvoEngine_Chat::Net
