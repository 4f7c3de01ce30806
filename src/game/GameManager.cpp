/*
 * Sets up maps, server data and session in that order; each frame updates maps first.
 */
#include "game/GameManager.h"

namespace GameLogic {

using ZelvoEngine::Example::Map::MapManager;

GameManager::GameManager() {
    MapManager::Start();
    serverData_.Init();
    session_.Init(serverData_);
}

void GameManager::Update() {
    MapManager::Update();
    session().Update();
}

}  // namespace GameLogic
