/*
 * Checks delayed, keyed and repeating actions, countdowns, and routines that wait for work
 * elsewhere. Each action appends a mark to a shared trace, so the order and number of calls can be
 * read as one string; Take returns the trace and empties it for the next step. Wait and RunFrame
 * move the fixture's time.
 */
#include "core/time/Timer.h"

#include "core/routines/YieldTask.h"
#include "core/time/SecondTimer.h"
#include "core/time/TimerAction.h"
#include "support/core/CoreFixture.h"

namespace {

using Engine::GameObject;
using testing::ElementsAre;

class TimerTest : public CoreFixture {
protected:
    Action Writes(std::string text) {
        return [this, text] { trace += text; };
    }
    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
};

// Only the pointer is kept in the routine, so the task has to outlive it.
Engine::Routine Await(YieldTask<int>* task) {
    co_await *task;
}

TEST_F(TimerTest, WaitsRunOnGameTimeAndSurviveSceneLoads) {
    Timer::Wait(0, Writes("next"));
    Timer::Wait(2, Writes("late"));
    GameTools::Wait(2, Writes("too"));
    EXPECT_EQ(Take(), "");

    Engine::Scene::Unload();
    Engine::Time::SetTimeScale(2);
    // At a time scale of 2, 0.9 seconds are 1.8 of game time, short of the two waits of 2. The
    // next 0.1 completes them, in the order they were started.
    Wait(0.9);
    EXPECT_EQ(Take(), "next");
    Wait(0.1);
    EXPECT_EQ(Take(), "latetoo");
}

TEST_F(TimerTest, AnOwnedWaitEndsWithItsOwner) {
    const auto owner = GameObject::Create("owner")->AddComponent<Engine::Component>();
    // With an owner, a wait of 0 runs at once and not in the next frame.
    Timer::Wait(*owner, 0, Writes("now"));
    EXPECT_EQ(Take(), "now");

    Timer::Wait(*owner, 1, Writes("first"));
    Timer::Wait(*owner, 2, Writes("second"));
    Wait(1);
    owner->gameObject()->SetActive(false);
    Wait(2);
    EXPECT_EQ(Take(), "first");
}

TEST_F(TimerTest, TheLastActionOfAKeyRunsOnceAtTheEndOfTheFrame) {
    Timer::ExecuteAction(1, Writes("a"));
    Timer::ExecuteAction(7, nullptr);
    // Runs within the frame, before the end-of-frame pass, and so replaces "a" under key 1.
    Timer::Wait(0, [&] { Timer::ExecuteAction(1, Writes("b")); });
    RunFrame();
    EXPECT_EQ(Take(), "b");

    // An action that registers its own key while it runs is kept for a later pass and not run in
    // this one.
    Timer::ExecuteAction(7, [&] { Timer::ExecuteAction(7, Writes("again")); });
    RunFrame();
    EXPECT_EQ(Take(), "");
    Wait(1);
    EXPECT_EQ(Take(), "again");
}

TEST_F(TimerTest, AFailedPassIsRepeatedWhole) {
    int failuresLeft = 2;
    Timer::ExecuteAction(1, Writes("a"));
    Timer::ExecuteAction(2, [&] {
        if (failuresLeft-- > 0) throw std::runtime_error("disk full");
    });
    Wait(1);
    // The second action fails twice, so three passes run and the first action runs in each.
    // Actions registered here must bear being repeated.
    EXPECT_EQ(Take(), "aaa");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("disk full", "disk full"));
}

TEST_F(TimerTest, ACountdownTicksEverySecondUntilItIsReplacedOrComplete) {
    const auto timer = GameObject::Create("label")->AddComponent<SecondTimer>();
    const auto tick = [&](int remaining) { trace += std::to_string(remaining); };
    timer->SetContent(9, tick, Writes("never"));
    Wait(1.5);
    timer->SetContent(3, tick, Writes("!"));
    Wait(2.9);
    // The first countdown gives 9 at once and 8 after a second. Its replacement gives 3, 2 and 1,
    // and completes a full second after the 1.
    EXPECT_EQ(Take(), "98321");
    Wait(10);
    EXPECT_EQ(Take(), "!");

    timer->SetContent(0, tick, Writes("!"));
    EXPECT_EQ(Take(), "0");
    Wait(1);
    EXPECT_EQ(Take(), "!");
}

TEST_F(TimerTest, ACountdownKeepsTimeOnUnevenFrames) {
    GameObject::Create("label")->AddComponent<SecondTimer>()->SetContent(
        60, [](int) {}, Writes("!"));
    // 201 frames of 0.3 seconds make 60.3 seconds. A countdown that dropped the remainder at each
    // tick would need four frames per second counted, 240 in all.
    for (int frame = 0; frame < 201; ++frame) RunFrame(0.3f);
    EXPECT_EQ(Take(), "!");
}

TEST_F(TimerTest, ARepeatingActionCatchesUpOneFiringAtATime) {
    GameLogic::TimerAcion action(1, Writes("x"));
    // The second step brings the total to 3 seconds, which is three firings. They are spread over
    // this update and the two empty ones after it, and the last update has none left.
    for (const float step : {0.5f, 2.5f, 0.f, 0.f, 0.f}) {
        action.Update(step);
        trace += '.';
    }
    EXPECT_EQ(Take(), ".x.x.x..");
}

TEST_F(TimerTest, ARoutineCanWaitForAnotherThreadsWork) {
    std::promise<int> work;
    YieldTask<int> task(work.get_future());
    task.Run();
    Timer::Wait(Await(&task), Writes("done"));
    Wait(1);
    EXPECT_EQ(Take(), "");

    work.set_value(7);
    RunFrame();
    EXPECT_EQ(Take(), "done");
    EXPECT_EQ(task.result(), 7);
}

TEST_F(TimerTest, AFailedTaskIsReportedInsteadOfAResult) {
    const auto failed = std::async([]() -> int { throw std::runtime_error("broken"); }).share();
    // The callback must not run, as there is no result to give it.
    ZelvoEngine::TaskTools::Wait(failed, [](int) { ADD_FAILURE(); }).get();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Task faulted: broken"));

    YieldTask<int> task(failed);
    task.Run();
    EXPECT_TRUE(task.error());
}

}  // namespace
