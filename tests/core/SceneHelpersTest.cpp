/*
 * Checks the helpers that sit between scenes and the engine: singletons, reused list rows,
 * on-screen and logged diagnostics, and pointer input. The tests build small scenes, move time on
 * with RunFrame or Wait, and then read the state of the objects, the current screen or the log.
 * Input is fed by hand, and a press and its release are put into separate frames.
 */
#include <nlohmann/json.hpp>

#include "core/screen/FPSDisplay.h"
#include "core/screen/GizmosTools.h"
#include "core/screen/InputExtend.h"
#include "core/services/Debug.h"
#include "core/services/EngineExtend.h"
#include "core/services/MonoSingleton.h"
#include "core/text/ObjectExtend.h"
#include "core/time/StopwatchTools.h"
#include "support/core/CoreFixture.h"
#include "support/core/FakeTemplate.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using testing::_, testing::AllOf, testing::Contains, testing::ElementsAre, testing::Eq, testing::FieldsAre,
    testing::SizeIs;
using SceneHelpersTest = CoreFixture;

struct Lamp : MonoSingleton<Lamp> {
    void OnAwake() override { isLit = true; }
    bool isLit = false;
};

TEST_F(SceneHelpersTest, TheSingletonBuiltLastWins) {
    const auto scene = GameObject::Create("scene");
    // Components added under an inactive parent do not wake, so both lamps exist before either
    // wakes. Activating the scene then wakes the two together, and the first finds that it is no
    // longer the instance.
    scene->SetActive(false);
    const auto first = GameObject::Create("first", scene)->AddComponent<Lamp>();
    const auto second = GameObject::Create("second", scene)->AddComponent<Lamp>();
    scene->SetActive(true);
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_EQ(Lamp::I(), second);
    EXPECT_TRUE(second->isLit);

    const auto later = GameObject::Create("later")->AddComponent<Lamp>();
    EXPECT_TRUE(second) << "an instance that has woken is not checked again";
    Engine::Scene::Unload();
    EXPECT_EQ(&*Lamp::I(), &*later);

    Restart();
    EXPECT_FALSE(Lamp::I());
}

TEST_F(SceneHelpersTest, RowsAreReusedAndComeBackHidden) {
    const FakeTemplate row({"row"});
    const auto list = GameObject::Create("list");
    std::vector<Engine::Node> rows;
    EngineExtend::TryCreateItems(list, row, rows, 2);
    const auto first = rows.at(0);
    // Shown on purpose, to prove that the next call hides a reused row again.
    first->SetActive(true);

    EngineExtend::TryCreateItems(list, row, rows, 4);
    // Asking for fewer rows than exist removes none: after 2, 4 and 3 the list still holds four,
    // and all of them are hidden.
    EngineExtend::TryCreateItems(list, row, rows, 3);
    EXPECT_THAT(rows, AllOf(SizeIs(4), Eq(list->Children()), Contains(first)));
    for (const auto& made : rows) EXPECT_FALSE(made->ActiveSelf());
}

TEST_F(SceneHelpersTest, DiagnosticsDrawOverTheFrame) {
    GameObject::Create("fps")->AddComponent<FPSDisplay>();
    Wait(3);
    const auto& screen = Engine::Screen::Current();
    ASSERT_THAT(screen.labels, SizeIs(1));
    // One frame lasts a sixtieth of a second, which is 16.7 ms.
    EXPECT_EQ(screen.labels[0].text, " FPS:60 16.7 ms");

    const std::vector<Vector2> triangle{{0, 0}, {1, 0}, {0, 1}};
    GizmosTools::DrawLines(triangle);
    // Three points make three lines, the last of which closes the shape from the third point back
    // to the first. A single point has no line to draw and throws.
    EXPECT_THAT(screen.lines, ElementsAre(_, _, FieldsAre(triangle[2], triangle[0])));
    EXPECT_THROW(GizmosTools::DrawLines(std::span(triangle).first(1)), std::invalid_argument);
}

TEST_F(SceneHelpersTest, DiagnosticsWriteToTheLog) {
    StopwatchTools::Record("刷新时间:");
    GameLogic::Debug::LogError("refused");
    ZelvoEngine::Debug::LogStackTrace(1, 2);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("刷新时间: 0ms", _, _));

    EXPECT_EQ(ZelvoGame::ObjectExtend::ToJson({{"lv", 3}}), "{\n  \"lv\": 3\n}");
    // A lone 0xFF byte is not valid UTF-8, which the JSON library refuses to write, so the result
    // is empty text instead of an exception.
    EXPECT_EQ(ZelvoGame::ObjectExtend::ToJson("\xFF"), "");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(SceneHelpersTest, AWorldClickStaysNearItsStartAndOffTheInterface) {
    auto& input = Engine::Input::Current();
    // Points left of zero count as covered by the interface.
    input.SetHitTest([](Vector2 point) { return point.x < 0; });
    const auto isClick = [&](Vector2 from, Vector2 to) {
        RunFrame();
        input.MovePointer(from);
        input.PressButton(0);
        EXPECT_FALSE(InputExtend::GetMouseClickEventIgnoreUI(0));
        RunFrame();
        input.MovePointer(to);
        input.ReleaseButton(0);
        return InputExtend::GetMouseClickEventIgnoreUI(0);
    };
    // The pointer moves by (6, 8), a distance of exactly 10, which is still a click. One unit
    // further, (6, 9) is about 10.8 and is a drag.
    EXPECT_TRUE(isClick({1, 0}, {7, 8}));
    EXPECT_FALSE(isClick({1, 0}, {7, 9}));
    EXPECT_FALSE(isClick({1, 0}, {-1, 0}));
    EXPECT_FALSE(isClick({-1, 0}, {1, 0}));
}

TEST_F(SceneHelpersTest, ADragIsMeasuredInTheWorld) {
    auto& input = Engine::Input::Current();
    const Camera camera{.origin = {100, 100}, .zoom = 2};
    MouseDelta drag;
    EXPECT_EQ(drag.Update(camera), std::nullopt);

    input.MovePointer({10, 10});
    input.PressButton(0);
    // The update in the frame of the press records where the drag starts; without it the next one
    // would have nothing to measure from.
    drag.Update(camera);
    RunFrame();
    input.MovePointer({30, 0});
    // The pointer moved by (20, -10) on the screen, which a zoom of 2 halves. The camera's origin
    // cancels out of a difference.
    EXPECT_EQ(drag.Update(camera), Vector2(10, -5));
}

}  // namespace
