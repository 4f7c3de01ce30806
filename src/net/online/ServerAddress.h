#pragma once

#include <cstdint>
#include <string>

#include "core/services/GameSettings.h"

namespace ZelvoEngine_Chat {

/// Where a client looks for the server: in the cloud, or on a developer's own machine.
struct ServerAddress {
    bool isYun = false;
    std::string yun_ip = GameSettings::Current().serverAddress;
    std::string ip = "127.0.0.1";
    std::int32_t port = 6666;

    const std::string& Host() const { return isYun ? yun_ip : ip; }
};

}  // namespace ZelvoEngine_Chat
