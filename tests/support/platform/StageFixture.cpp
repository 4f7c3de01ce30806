#include "support/platform/StageFixture.h"

#include <QCoreApplication>

#include "core/services/CoreServices.h"

namespace {

/// Keeps Qt from the first test that needs it to the end of the last.
class ToolkitKeeper final : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { toolkit_.reset(); }

    std::unique_ptr<Platform::Toolkit> toolkit_ = MakeOffscreenToolkit();
};

}  // namespace

void StageFixture::StartServices() {
    if (!QCoreApplication::instance()) {
        testing::UnitTest::GetInstance()->listeners().Append(new ToolkitKeeper);
        // What Qt says of the machine as it starts is no fault of the game's.
        log.TakeErrors();
    }
    stage_ = &Start<Platform::Stage>();
    EngineFixture::StartServices();
    stage_->Connect();
    robot_ = &Start<Robot>(*stage_);
    StartGame();
}

void StageFixture::StartGame() {
    Start<CoreServices>();
}

void StageFixture::RunFrame(float seconds) {
    clock.Advance(std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    stage_->RunFrame(seconds);
}

void StageFixture::Tap(std::string_view path, float across, float down) {
    robot_->Tap(path, across, down);
    RunFrame();
}

void StageFixture::Type(std::string_view path, const std::string& text) {
    robot_->Type(path, text);
    RunFrame();
}

void StageFixture::Shot(const std::string& name) {
    const char* shots = std::getenv("XIANYUN_SHOTS");
    if (!shots) return robot_->Draw();
    std::filesystem::create_directories(shots);
    robot_->Shot(std::filesystem::path(shots) / (name + ".png"));
}
