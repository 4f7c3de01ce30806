#pragma once

#include <ostream>
#include <string>

#include "scenes/console/CustomConsole.h"
#include "world/map/Components.h"

/// Shows the player's node of the default map as text, and turns keys into the player's commands.
class PlayerControler {
public:
    explicit PlayerControler(std::ostream& out) : console_(out) {}

    /// One frame. Returns whether it acted on a key, which it does again in each frame until that is reset.
    bool Update();

    void Move(ZelvoEngine::Vector2Int moveDelta);
    void Kill();

    /// Tries the player's routines: writes the time now, and again a second later.
    void StartCoroutine();
    static ZelvoEngine::Enumerator Wait(Action action);

private:
    void FindPlayer();
    void ShowInfo();
    bool WaitInput();
    ZelvoEngine::GameEntity& player() const;

    ZelvoEngine::EntityPtr player_;
    CustomConsole console_;
    std::string screen_;
};
