#pragma once

#include <string>
#include <string_view>

#include "support/core/CoreFixture.h"
#include "support/platform/Robot.h"

/// Runs the engine and the core in a real window that no display shows. Paths are those of `Robot`. A warning
/// of Qt's fails the test, as any error line does. Frames draw nothing, so waiting is cheap.
class StageFixture : public CoreFixture {
protected:
    void StartServices() override;
    /// Starts what runs on the engine; the core's services unless overridden.
    virtual void StartGame();
    void RunFrame(float seconds = FrameTime) override;

    /// A real click, and then one frame.
    void Tap(std::string_view path, float across = 0.5f, float down = 0.5f);
    /// Replaces an input field's text, and then runs one frame.
    void Type(std::string_view path, const std::string& text);
    std::string Text(std::string_view path) const { return robot_->Text(path); }
    bool IsShown(std::string_view path) const { return robot_->IsShown(path); }
    int RowCount(std::string_view path) const { return robot_->RowCount(path); }
    Engine::Node Find(std::string_view path) const { return robot_->Find(path); }

    /// Draws the window. If XIANYUN_SHOTS names a folder, the picture goes there as `name`.png.
    void Shot(const std::string& name);

    Platform::Stage& stage() { return *stage_; }
    Robot& robot() { return *robot_; }

private:
    Platform::Stage* stage_ = nullptr;
    Robot* robot_ = nullptr;
};
