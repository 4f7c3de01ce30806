#pragma once

#include <filesystem>

#include "engine/Runtime.h"

/// Folders below the player's data folder.
struct GamePath {
    static std::filesystem::path ExtendPath() {
        return Engine::Runtime::environment().dataFolder / "assets/Extend/";
    }
};
