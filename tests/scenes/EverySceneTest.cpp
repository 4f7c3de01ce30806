/*
 * Opens each demo scene in a test of its own, on a reserved port, and takes a picture once it is
 * shown.
 */
#include "support/net/ReservedPort.h"
#include "support/scenes/SceneFixture.h"

namespace {

class EverySceneTest : public SceneFixture, public testing::WithParamInterface<DemoScene> {};

TEST_P(EverySceneTest, ShowsItselfWithoutAnError) {
    const std::string name(GetParam().name);
    const ReservedPort port;
    Open(name, {.port = port.Number()});
    Wait(0.5);
    EXPECT_TRUE(IsShown(name));
    Shot("scene-" + name);
}

INSTANTIATE_TEST_SUITE_P(, EverySceneTest,
                         testing::ValuesIn(DemoScene::All().begin(), DemoScene::All().end()),
                         [](const auto& scene) { return std::string(scene.param.name); });

}  // namespace
