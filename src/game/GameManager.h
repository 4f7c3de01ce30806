#pragma once

#include "engine/Service.h"
#include "game/GameSession.h"

namespace GameLogic {

/// The whole local server: the store, the world maps and the one session.
class GameManager : public Engine::Service<GameManager> {
public:
    /// Opens the store and builds the maps. The game-data tables must have been loaded.
    GameManager();

    static GameSession& session() { return Current().session_; }

    /// Once a frame.
    static void Update();
    /// Once a second. No rule needs it at present.
    static void SecondUpdate() {}

private:
    SqlManager store_;
    ZelvoEngine::Example::Map::MapManager maps_;
    ServerData serverData_;
    GameSession session_;
};

}  // namespace GameLogic
