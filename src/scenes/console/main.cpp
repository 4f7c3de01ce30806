// xianyun-console-map: walks the world map in a terminal. The arrow keys move, Q removes a monster, and
// Ctrl+D or Ctrl+C ends it. It never touches a player's save.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "core/services/CoreServices.h"
#include "engine/Runtime.h"
#include "engine/files/TempFolder.h"
#include "scenes/console/Guest.h"
#include "scenes/console/Input.h"
#include "scenes/console/PlayerControler.h"
#include "scenes/console/Terminal.h"
#include "scenes/console/ZelvoWorld2D.h"

namespace {

using ZelvoEngine::Input;
using ZelvoEngine::Example::Map::MapManager;
using ZelvoEngine::Example::Map::Player;

constexpr std::chrono::duration<float> FrameTime(1.f / 60);

void Play(const Terminal& terminal) {
    PlayerControler controller(std::cout);
    controller.Update();  // finds the player
    Input input;
    Input::Start(STDIN_FILENO);

    // The frame after the end of input still shows what the last key did.
    for (bool isLastFrame = false; !isLastFrame; std::this_thread::sleep_for(FrameTime)) {
        isLastFrame = Input::IsAtEnd() || terminal.IsStopRequested();
        Engine::Runtime::RunFrame(FrameTime.count());
        if (controller.Update()) Input::Reset();
    }
}

void Run() {
    const Terminal terminal;
    const Engine::TempFolder folder;
    Engine::SystemClock clock;
    Engine::Runtime runtime({.dataFolder = folder.Path()});
    CoreServices core;
    ConfigManager config;
    SqlManager store;
    Guest guest;
    MapManager maps;

    Engine::GameObject::Create("World")->AddComponent<ZelvoWorld2D>();
    Engine::Runtime::RunFrame(0);  // builds the maps
    MapManager::Init(guest.user());
    MapManager::CreatePlayer(Player(guest));

    Play(terminal);
    Engine::Scene::DestroyAll();
}

}  // namespace

int main() {
    return Engine::Log::Guard(Run) ? EXIT_SUCCESS : EXIT_FAILURE;
}
