#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Service.h"

/// The values of the settings file, all read and checked at start.
struct GameSettings : Engine::Service<GameSettings> {
    static constexpr const char* FileName = "Settings.json";

    /// A missing or malformed setting throws one line that names the file and the key.
    explicit GameSettings(const std::filesystem::path& file);

    /// Raw bytes.
    std::string saveKey;
    std::string saveIv;
    /// Must equal the online server's.
    std::int32_t rankIvSeedOffset = 0;

    /// IPv4, in dotted decimal form.
    std::string serverAddress;
    std::int32_t serverPort = 0;

    std::string advertUnit;
    std::string chatGroupKey;

    /// What the test client and the load test log in with.
    std::string testIdentityToken;
    std::string testMacKey;
    std::string testAccountPrefix;
};
