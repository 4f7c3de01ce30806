/*
 * Binds the callback table to the local codes and the engine log.
 */
#include "protocol/receive/ReceiveHandle.h"

#include "engine/Log.h"

ReceiveHandle::ReceiveHandle()
    : BaseReceiveHandle(GameProtocol::Codes(), Engine::Log::Info, Engine::Log::Error) {}
