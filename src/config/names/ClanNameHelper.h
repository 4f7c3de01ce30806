#pragma once

#include <random>
#include <string>

#include "config/GameEnums.h"
#include "engine/Service.h"

/// Draws the names of sects from a generator of its own. `ConfigManager` keeps it alive.
class ClanNameHelper : public Engine::Service<ClanNameHelper> {
public:
    explicit ClanNameHelper(unsigned seed) : random_(seed) {}

    static std::string GetName(ClanType clanType);

private:
    std::mt19937 random_;
};
