#pragma once

#include <optional>

#include "config/ConfigManager.h"
#include "core/services/CoreServices.h"
#include "engine/Runtime.h"
#include "game/GameManager.h"
#include "store/SqlManager.h"

/// The engine, the tables and the local server, with no client. A clock must outlive it.
class HeadlessGame {
public:
    explicit HeadlessGame(const Engine::Environment& environment) : runtime_(environment) {
        ConfigManager::Init();
        StartServer();
    }

    ~HeadlessGame() { Engine::Scene::DestroyAll(); }

    /// Between these two the save is closed and the tables stay loaded.
    void StopServer() { server_.reset(); }
    void StartServer() {
        server_.emplace();
        // There is no player to ask about a spare left alone where the save is missing: a script goes on from
        // it, as the game does for a player who chooses to, rather than play on with saves held back.
        if (SqlManager::IsAskingAboutLoneSpare()) SqlManager::GoOnFromLoneSpare();
    }

    static void RunFrame(float seconds) {
        Engine::Log::Guard(GameLogic::GameManager::Update);
        Engine::Runtime::RunFrame(seconds);
    }

private:
    Engine::Runtime runtime_;
    CoreServices core_;
    ConfigManager tables_;
    std::optional<GameLogic::GameManager> server_;
};
