// xianyun-console-map: walks the world map in a terminal. The arrow keys move, Q removes a monster, and
// Ctrl+D or Ctrl+C ends it. It never touches a player's save.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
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

constexpr std::string_view Help = R"(Usage: xianyun-console-map

Walks the world map of 闲云录 in this terminal, on a save of its own that is
removed at the end; a player's save is never touched.

  arrow keys      move
  Q               remove a monster
  Ctrl+D, Ctrl+C  end the walk
  -h, --help      print this help and exit
)";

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

int main(int argc, char** argv) {
    bool wantsHelp = false;
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument != "--help" && argument != "-h") {
            std::cerr << "xianyun-console-map: unknown argument " << argument << " (try --help)\n";
            return 2;  // as every program of the project ends on an argument that it does not know
        }
        wantsHelp = true;
    }
    if (wantsHelp) {
        std::cout << Help;
        return EXIT_SUCCESS;
    }
    return Engine::Log::Guard(Run) ? EXIT_SUCCESS : EXIT_FAILURE;
}
