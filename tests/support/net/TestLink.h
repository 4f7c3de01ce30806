#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/link/ZelvoClient.h"
#include "support/net/ScriptedPeer.h"

/// A framed client that is linked to a loopback port from the start, and remembers what it hears.
class TestLink : public ZelvoEngine_Chat::Net::ZelvoClient {
public:
    explicit TestLink(std::int32_t port) {
        onReceiveMessage.AddListener([this](auto code, auto payload) { frames.emplace_back(code, payload); });
        ConnectAsync("127.0.0.1", port, {});
        PumpUntil([this] { return !IsConnecting(); });
    }

    std::vector<std::pair<std::int32_t, std::string>> frames;
};
