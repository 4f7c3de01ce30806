// The game in a desktop window.

#include <fmt/format.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "engine/devices/Environment.h"

int main(int argc, char** argv) {
    try {
        const auto commandLine = CommandLine::Parse({argv + 1, argv + argc});
        if (commandLine.wantsHelp) {
            fmt::print("{}", CommandLine::Help);
        } else if (commandLine.wantsVersion) {
            fmt::print("xianyun {}\n", Engine::Environment::BuildVersion());
        } else {
            const auto& folder = commandLine.dataFolder;
            PlayOnDesktop(folder ? *folder : Engine::Environment::DefaultDataFolder(), App::OpenLoginPage);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "xianyun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
