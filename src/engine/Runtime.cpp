/*
 * Sets up the engine's services for one run and advances them one frame at a time.
 */
#include "engine/Runtime.h"

#include <stdexcept>

namespace Engine {
namespace {

Environment Prepared(Environment environment) {
    // Absolute paths keep pointing to the same folders if the working directory changes later.
    environment.assetFolder = std::filesystem::absolute(environment.assetFolder);
    environment.dataFolder = std::filesystem::absolute(environment.dataFolder);
    std::filesystem::create_directories(environment.dataFolder);
    return environment;
}

}  // namespace

// Members are initialised in the order of their declaration, so environment_ must stay declared
// before the services that take its folders.
Runtime::Runtime(Environment environment)
    : environment_(Prepared(std::move(environment))),
      preferences_(environment_.dataFolder / "Preferences.json"),
      resources_(environment_.assetFolder) {}

void Runtime::RunFrame(float seconds) {
    auto& self = Current();
    if (std::exchange(self.isInFrame_, true)) throw std::logic_error("A frame cannot run inside a frame");
    self.screen_.labels.clear();
    self.screen_.lines.clear();
    self.time_.BeginFrame(seconds);
    self.scene_.Step();
    self.input_.EndFrame();
    // Saving after the scene's step includes the preferences changed in this frame.
    PlayerPrefs::Save();
    self.isInFrame_ = false;
}

}  // namespace Engine
