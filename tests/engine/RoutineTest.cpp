/*
 * Runs coroutines on a component's object and reads their progress from a string of letters, while
 * the fixture's clock moves frame by frame. Outer writes a, Inner b and c around its wait, then
 * Outer d; a full stop marks the end of Outer's frame, finished or abandoned. Tweens are awaited
 * the same way and checked by position.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Tween.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("host");
        host = object->AddComponent<Component>();
    }

    // The action is taken by value, so it lives in the coroutine's own frame and outlasts the
    // caller's temporary lambda across the wait.
    Routine Inner(float seconds, Action then) {
        trace += "b";
        co_await WaitForSeconds(seconds);
        then();
        trace += "c";
    }

    Routine Outer(float seconds, Action then) {
        // A shared pointer runs its deleter even for null, so this writes the full stop whenever
        // the frame is destroyed, also when the routine never reaches its end.
        const std::shared_ptr<void> local(nullptr, [this](void*) { trace += "."; });
        trace += "a";
        auto inner = Inner(seconds, then);
        co_await inner;
        trace += "d";
    }

    Routine ThereAndBack(Node mover, Vector2 there) {
        const auto home = mover->Position();
        co_await Tween::Move(mover, there, 0.5f);
        trace += "there";
        co_await Tween::Move(mover, home, 0.5f);
    }

    Node object;
    Handle<Component> host;
    std::string trace;
    const Action nothing = [] {};
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesAfterANestedRoutine) {
    const auto handle = host->StartCoroutine(Outer(1, nothing));
    EXPECT_EQ(trace, "ab");
    Time::SetTimeScale(2);
    // At double speed the one-second wait takes half a real second, so one frame less must not be
    // enough.
    Wait(0.5 - FrameTime);
    EXPECT_EQ(trace, "ab");
    RunFrame();
    EXPECT_EQ(trace, "abcd.");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AWaitOfNothingStillEndsInALaterFrame) {
    // Started from a timed call, the routine begins inside a frame; its zero wait must not end in
    // that same frame.
    host->Invoke([&] { host->StartCoroutine(Outer(0, nothing)); }, 0);
    RunFrame();
    EXPECT_EQ(trace, "ab");
    RunFrame();
    EXPECT_EQ(trace, "abcd.");
}

TEST_F(RoutineTest, EndsForGoodWhenItsObjectIsDeactivated) {
    host->StartCoroutine(Outer(1, nothing));
    object->SetActive(false);
    host->StartCoroutine(Outer(1, nothing));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));

    object->SetActive(true);
    Wait(2);
    // The second start left no letters, and reactivating the object did not resume the first.
    EXPECT_EQ(trace, "ab.");
}

TEST_F(RoutineTest, MayDestroyItsOwnObject) {
    host->StartCoroutine(Outer(0, [&] { object->Destroy(); }));
    RunFrame();
    // The step that destroys the object still runs on to its c, but Outer is not resumed, so d is
    // missing.
    EXPECT_EQ(trace, "abc.");
}

TEST_F(RoutineTest, AFailureEndsTheWholeRoutineAndIsLogged) {
    host->StartCoroutine(Outer(0, [] { throw std::runtime_error("broken"); }));
    Wait(1);
    EXPECT_EQ(trace, "ab.");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, ATweenArrivesExactlyAndCanBeStoppedOnTheWay) {
    const auto mover = GameObject::Create("mover", object);
    object->SetPosition({10, 10});
    host->StartCoroutine(ThereAndBack(mover, {110, 310}));
    RunFrame(0.25f);
    // Halfway from (10, 10) to (110, 310) is (60, 160) in the world, which is (50, 150) from the
    // parent at (10, 10).
    EXPECT_EQ(mover->LocalPosition(), (Vector2{50, 150}));
    RunFrame(0.375f);
    EXPECT_EQ(mover->Position(), (Vector2{110, 310}));
    EXPECT_EQ(trace, "there");

    // The way back starts afresh, without the 0.125 seconds the last frame ran over: 0.25 of 0.5
    // seconds is again halfway.
    RunFrame(0.25f);
    Tween::StopAll(mover);
    Wait(1);
    EXPECT_EQ(mover->Position(), (Vector2{60, 160}));

    const auto orphan = Tween::MoveLocal(mover, {}, 1);
    mover->Destroy();
    RunFrame();
    EXPECT_TRUE(orphan.IsOver());
}

}  // namespace
}  // namespace Engine
