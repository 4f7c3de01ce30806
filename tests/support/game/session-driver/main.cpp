// Plays the local session from a script, without any window.

#include <iostream>

#include "support/game/Driver.h"
#include "support/game/HeadlessGame.h"

int main(int argc, char** argv) {
    return Driver::Main(argc, argv, [](const DriverOptions& options) {
        Engine::ManualClock clock(options.now);
        const HeadlessGame game(options.environment);
        Driver(clock, HeadlessGame::RunFrame, std::cout).Run(std::cin);
    });
}
