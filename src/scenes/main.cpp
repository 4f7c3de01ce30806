// xianyun-scenes: one of the screens that the game never reaches by itself, in a desktop window.

#include <fmt/format.h>

#include <stdexcept>

#include "app/Desktop.h"
#include "engine/devices/Environment.h"
#include "scenes/SceneCommandLine.h"

namespace {

/// Throws `std::invalid_argument` if the command line names no scene that there is.
const DemoScene& NamedScene(const SceneCommandLine& commandLine) {
    // An empty name gets its own message, which points to the list of scenes.
    if (commandLine.sceneName.empty()) throw std::invalid_argument("name a scene (try --list)");
    return DemoScene::Named(commandLine.sceneName);
}

}  // namespace

int main(int argc, char** argv) {
    SceneCommandLine commandLine;
    // Stays null for help, version and list, which need no scene; the branches below test the same
    // three flags before `scene` is used.
    const DemoScene* scene = nullptr;
    // Handled apart from the second block so that a wrong command line ends with its own status,
    // not with the general failure.
    try {
        commandLine = SceneCommandLine::Parse({argv + 1, argv + argc});
        const auto& common = commandLine.common;
        if (!common.wantsHelp && !common.wantsVersion && !commandLine.wantsList)
            scene = &NamedScene(commandLine);
    } catch (const std::invalid_argument& misfit) {
        fmt::print(stderr, "xianyun-scenes: {}\n", misfit.what());
        return CommandLine::MisfitStatus;
    }
    try {
        // With several flags given, help wins over version, and version over the list.
        if (commandLine.common.wantsHelp) {
            fmt::print("{}", SceneCommandLine::Help);
        } else if (commandLine.common.wantsVersion) {
            fmt::print("xianyun-scenes {}\n", Engine::Environment::BuildVersion());
        } else if (commandLine.wantsList) {
            // Pads names to 16 columns so that the summaries line up.
            for (const auto& each : DemoScene::All()) fmt::print("{:<16} {}\n", each.name, each.summary);
        } else if (!PlayOnDesktop(commandLine.common.dataFolder, [&] { scene->open(commandLine.options); })) {
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "xianyun-scenes: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
