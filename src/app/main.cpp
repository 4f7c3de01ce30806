// The game in a desktop window.

#include <fmt/format.h>

#include <stdexcept>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "engine/devices/Environment.h"

int main(int argc, char** argv) {
    CommandLine commandLine;
    try {
        // The range starts after the program's name, which relies on argc being at least 1.
        commandLine = CommandLine::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& misfit) {
        fmt::print(stderr, "xianyun: {}\n", misfit.what());
        return CommandLine::MisfitStatus;
    }
    try {
        // Help wins if both are asked for, and neither starts the game.
        if (commandLine.wantsHelp) {
            fmt::print("{}", CommandLine::Help);
        } else if (commandLine.wantsVersion) {
            fmt::print("xianyun {}\n", Engine::Environment::BuildVersion());
        } else {
            const auto& folder = commandLine.dataFolder;
            const auto dataFolder = folder ? *folder : Engine::Environment::DefaultDataFolder();
            // The player has already been told why by the time this returns false, so only the
            // status is left to give. A failure after the start arrives as an exception and is
            // printed below.
            if (!PlayOnDesktop(dataFolder, App::OpenLoginPage)) return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "xianyun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
