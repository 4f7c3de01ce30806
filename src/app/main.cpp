// The game in a desktop window.

#include <fmt/format.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "platform/FolderLock.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"

namespace {

void Play(const CommandLine& commandLine) {
    const Platform::QuitSignals quitSignals;
    const Engine::Environment environment{.dataFolder = commandLine.dataFolder
                                                            ? *commandLine.dataFolder
                                                            : Engine::Environment::DefaultDataFolder()};
    const Platform::FolderLock lock(environment.dataFolder);

    Platform::Toolkit toolkit;
    Platform::Stage stage;
    Engine::SystemClock clock;
    Engine::Runtime runtime(environment);
    stage.Connect();
    App app;
    Platform::RunMainLoop(stage, quitSignals);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto commandLine = CommandLine::Parse({argv + 1, argv + argc});
        if (commandLine.wantsHelp) {
            fmt::print("{}", CommandLine::Help);
        } else if (commandLine.wantsVersion) {
            fmt::print("xianyun {}\n", Engine::Environment::BuildVersion());
        } else {
            Play(commandLine);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "xianyun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
