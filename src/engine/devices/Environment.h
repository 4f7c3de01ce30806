#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Where a run keeps and finds its files, and what else it learns from the machine.
struct Environment {
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::filesystem::path assetFolder = DefaultAssetFolder();
    /// Seeds the random generators; without one every run differs.
    std::optional<std::int32_t> seed;
    std::string version = BuildVersion();
    bool isChineseSystem = HasChineseLocale();

    static std::filesystem::path DefaultDataFolder();
    static std::filesystem::path DefaultAssetFolder();
    static std::filesystem::path ProgramFolder();
    static std::string BuildVersion();
    static bool HasChineseLocale();
};

}  // namespace Engine
