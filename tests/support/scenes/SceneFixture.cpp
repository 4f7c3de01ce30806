/*
 * Starts the app on one demonstration scene and reads that scene's log list row by row through the
 * robot.
 */
#include "support/scenes/SceneFixture.h"

#include "app/App.h"
#include "support/net/ScriptedPeer.h"

void SceneFixture::StartGame() {
    Start<App>([this] { scene_->open(options_); });
}

void SceneFixture::Open(std::string_view name, SceneOptions options) {
    Prepare(name, options);
    RunFrame();
}

void SceneFixture::Prepare(std::string_view name, SceneOptions options) {
    // StartGame's callback reads both members, so they are set before the services start.
    scene_ = &DemoScene::Named(name);
    options_ = options;
    StartServices();
}

void SceneFixture::Press(char key) {
    robot().Press(key);
    RunFrame();
}

std::string SceneFixture::ShownLog() const {
    const auto list = fmt::format("{}/log", scene_->name);
    std::string lines;
    for (int row = 0; row < RowCount(list); ++row) lines += Text(fmt::format("{}/{}", list, row)) + '\n';
    return lines;
}

void SceneFixture::AwaitShownLog(std::string_view text) {
    PumpUntil([&] {
        // Frames of zero seconds let the list catch up without moving game time on.
        RunFrame(0);
        return ShownLog().find(text) != std::string::npos;
    });
}
