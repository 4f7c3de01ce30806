/*
 * Binds the callback table to the online codes; the lambdas capture nothing, so they convert to
 * plain function pointers.
 */
#include "protocol/receive/OnlineReceiveHandle.h"

#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat {

ReceiveHandle::ReceiveHandle()
    : BaseReceiveHandle(
          GameProtocol2::Codes(), [](std::string_view line) { Debug::Log(line); },
          [](std::string_view line) { Debug::LogError(line); }) {}

}  // namespace ZelvoEngine_Chat
