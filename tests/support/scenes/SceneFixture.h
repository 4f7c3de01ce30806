#pragma once

#include <string>
#include <string_view>

#include "scenes/DemoScene.h"
#include "support/protocol/ConsoleLines.h"
#include "support/screen/ScreenFixture.h"

/// Runs one demonstration scene as `xianyun-scenes` does. A backdrop's paths start with the scene's name.
///
///     Open("ChatTest");
///     Press('A');
///     EXPECT_EQ(RowCount("ChatTest/stage/list"), 5);
class SceneFixture : public ScreenFixture {
protected:
    /// Nothing runs until `Open`.
    void SetUp() override {}
    void StartGame() override;

    /// Starts the scene, and runs its first frame.
    void Open(std::string_view name, SceneOptions options = {});
    /// Stops short of the first frame, in which the scene's components start.
    void Prepare(std::string_view name, SceneOptions options = {});
    /// A real key press, and then one frame.
    void Press(char key);
    /// The lines in the scene's log list.
    std::string ShownLog() const;
    /// Runs frames until the log list shows `text`, which may take a socket's real time.
    void AwaitShownLog(std::string_view text);

    ConsoleLines console;

private:
    const DemoScene* scene_ = nullptr;
    SceneOptions options_;
};
