// Plays the local session from a script, without any window.

#include <iostream>

#include "support/game/Driver.h"
#include "support/game/HeadlessGame.h"

int main(int argc, char** argv) {
    return Driver::Main(argc, argv, Driver::Commands, [](const DriverOptions& options) {
        Engine::ManualClock clock(options.now);
        const HeadlessGame game(options.environment);
        // Only `send` shows messages. What the map pushes during a `jump` or a `wait` is dropped here.
        GameLogic::GameManager::session().BindReceiveEvent([](std::int32_t, std::string_view) {});
        Driver(clock, HeadlessGame::RunFrame, std::cout).Run(std::cin);
    });
}
