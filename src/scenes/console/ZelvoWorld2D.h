#pragma once

#include "config/ConfigManager.h"
#include "engine/scene/Component.h"
#include "world/map/MapManager.h"

/// Builds and ticks the world maps without the rest of the game.
class ZelvoWorld2D final : public Engine::Component {
    void Start() override {
        ConfigManager::Init();
        ZelvoEngine::Example::Map::MapManager::Start();
    }

    void Update() override { ZelvoEngine::Example::Map::MapManager::Update(); }
};
