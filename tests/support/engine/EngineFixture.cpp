/*
 * Starts the services before a test and destroys them after it, with time in the test's hands.
 * `RunFrame` moves the clock and the engine by the same step, and `Wait` and `Jump` are built on
 * it.
 */
#include "support/engine/EngineFixture.h"

#include <cmath>

EngineFixture::EngineFixture() {
    environment.dataFolder = folder.Path() / "data";
    environment.seed = 1;
    environment.isChineseSystem = true;
}

void EngineFixture::TearDown() {
    StopServices();
    // Checked after the services stop, so errors logged during their shutdown count too.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
}

void EngineFixture::StartServices() {
    Start<Engine::Runtime>(environment);
}

void EngineFixture::StopServices() {
    if (Engine::Scene::Exists()) Engine::Scene::DestroyAll();
    while (!services_.empty()) services_.pop_back();
}

void EngineFixture::Restart() {
    StopServices();
    StartServices();
}

void EngineFixture::RunFrame(float seconds) {
    clock.Advance(std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    Engine::Runtime::RunFrame(seconds);
}

void EngineFixture::Wait(double seconds) {
    // Rounds to whole frames: 0.02 s is 1.2 frames and runs one.
    for (auto frames = std::llround(seconds / FrameTime); frames > 0; --frames) RunFrame();
}

void EngineFixture::Jump(std::int64_t seconds) {
    clock.Advance(std::chrono::seconds(seconds));
    RunFrame();
}

std::filesystem::path EngineFixture::TestData(const std::filesystem::path& name) {
    return Engine::Environment::ProgramFolder().parent_path() / "test-data" / name;
}
