#pragma once

#include "engine/Log.h"
#include "net/frame/MessageContext.h"

/// The frames of the online layer once more, for servers built on the core alone: the limit is smaller, and
/// complaints go to the program's log.
namespace ZelvoEngine {

struct NetConst {
    /// Of a payload, in bytes.
    static constexpr std::int32_t MessageMaxLength = 65'535;
};

using PackTools = Framing::PackTools<Engine::Log::Error>;
using MessageContext = Framing::MessageContext<Engine::Log::Error>;

}  // namespace ZelvoEngine
