// xianyun-scenes: one of the screens that the game never reaches by itself, in a desktop window.

#include <fmt/format.h>

#include "app/Desktop.h"
#include "engine/devices/Environment.h"
#include "scenes/SceneCommandLine.h"

namespace {

/// Whether the scene could start.
bool Play(const SceneCommandLine& commandLine) {
    if (commandLine.sceneName.empty()) throw std::invalid_argument("name a scene (try --list)");
    const auto& scene = DemoScene::Named(commandLine.sceneName);
    return PlayOnDesktop(commandLine.common.dataFolder, [&] { scene.open(commandLine.options); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto commandLine = SceneCommandLine::Parse({argv + 1, argv + argc});
        if (commandLine.common.wantsHelp) {
            fmt::print("{}", SceneCommandLine::Help);
        } else if (commandLine.common.wantsVersion) {
            fmt::print("xianyun-scenes {}\n", Engine::Environment::BuildVersion());
        } else if (commandLine.wantsList) {
            for (const auto& scene : DemoScene::All()) fmt::print("{:<16} {}\n", scene.name, scene.summary);
        } else if (!Play(commandLine)) {
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "xianyun-scenes: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
