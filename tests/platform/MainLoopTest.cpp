#include "platform/MainLoop.h"

#include "engine/scene/Time.h"
#include "platform/Window.h"
#include "support/platform/StageFixture.h"

namespace {

using MainLoopTest = StageFixture;

TEST_F(MainLoopTest, GoesOnWhileMinimisedAndEndsWhenTheWindowCloses) {
    // Long enough for the loop to fall to its resting pace.
    constexpr float closingTime = 2.5f;
    auto& window = stage().window();
    const auto player = Engine::GameObject::Create("Player")->AddComponent<Engine::Component>();
    player->Invoke([&] { window.showMinimized(); }, 0);
    player->Invoke([&] { window.close(); }, closingTime);

    Platform::RunMainLoop(stage(), Platform::QuitSignals());

    EXPECT_GE(Engine::Time::Now(), closingTime - FrameTime);
}

}  // namespace
