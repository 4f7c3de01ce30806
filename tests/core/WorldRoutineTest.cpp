/*
 * Checks the world's own routines and the queue that brings work over from other threads. Tick
 * advances the clock, then Time, then the routines, and returns what the routines wrote, so a test
 * reads as a list of ticks. A routine that is started does nothing until the next tick.
 */
#include <thread>

#include "core/routines/Coroutine.h"
#include "core/routines/ThreadSynchronizationContext.h"
#include "core/time/Time.h"
#include "support/core/CoreFixture.h"

namespace {

using testing::_, testing::ElementsAre;
using namespace std::chrono_literals;
using ZelvoEngine::CoroutineContainer, ZelvoEngine::Enumerator, ZelvoEngine::ThreadSynchronizationContext,
    ZelvoEngine::Time, ZelvoEngine::WaitForSeconds;

class WorldRoutineTest : public CoreFixture {
protected:
    /// One tick of the world. Returns what the routines wrote in it.
    std::string Tick(std::chrono::milliseconds step = 0ms) {
        trace.clear();
        clock.Advance(step);
        // Time has to be updated first, as the routines' waits add up the step that it measures.
        Time::Update();
        routines.Update();
        return trace;
    }

    Enumerator Spell(std::string letters) {
        for (const char letter : letters) {
            trace += letter;
            co_yield nullptr;
        }
    }

    Enumerator Nap() {
        trace += "asleep";
        co_yield WaitForSeconds(1);
        trace += "awake";
    }

    Enumerator HandOver() {
        co_yield Spell("ab");
        trace += "back";
    }

    // The action is taken by value because the body runs at a later tick, when the lambda passed
    // in is already gone.
    static Enumerator Once(Action action) {
        action();
        co_return;
    }

    std::string trace;
    CoroutineContainer routines;
};

TEST_F(WorldRoutineTest, AWaitAddsUpTheStepsOfTheWallClock) {
    clock.Advance(1h);
    routines.StartCoroutine(Nap());
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Tick(), "asleep");
    EXPECT_EQ(Time::deltaTime(), 0) << "the clock starts with its first use";

    EXPECT_EQ(Tick(750ms), "");
    // The clock may be set back, and the wait then goes back with it: 0.75 - 0.5 + 0.5 + 0.25
    // makes the full second. A tick is 100 nanoseconds, so half a second is 5,000,000.
    EXPECT_EQ(Tick(-500ms), "");
    EXPECT_EQ(Time::deltaTicks(), -5'000'000);
    EXPECT_EQ(Tick(500ms), "");
    EXPECT_EQ(Tick(250ms), "awake");
    EXPECT_EQ(Time::time(), 1);
    EXPECT_TRUE(routines.IsEmpty());
}

TEST_F(WorldRoutineTest, ARoutineEndsWithItsNestedRoutine) {
    routines.StartCoroutine(HandOver());
    // The first tick only hands over to the nested routine. "back" is not written, as the outer
    // routine is not resumed once the nested one ends.
    EXPECT_THAT((std::vector{Tick(), Tick(), Tick(), Tick()}), ElementsAre("", "a", "b", ""));
    EXPECT_TRUE(routines.IsEmpty());
}

TEST_F(WorldRoutineTest, StartsAndStopsDuringAPassCountFromTheNextOne) {
    routines.StartCoroutine(Once([this] {
        routines.StopAllCoroutines();
        routines.StartCoroutine(Spell("n"));
    }));
    routines.StartCoroutine(Spell("xy"));
    // The stop does not cut the current pass short, so "x" is still written; "y" is lost, and the
    // routine started after the stop survives.
    EXPECT_EQ(Tick(), "x");
    EXPECT_EQ(Tick(), "n");
}

TEST_F(WorldRoutineTest, AFailureEndsThePassAndItsRoutine) {
    routines.StartCoroutine(Once([] { throw std::runtime_error("broken"); }));
    routines.StartCoroutine(Spell("a"));
    EXPECT_THROW(Tick(), std::runtime_error);
    // The failed routine is gone, so the next tick does not throw again and reaches the one behind
    // it.
    EXPECT_EQ(Tick(), "a");
}

TEST_F(WorldRoutineTest, WorkFromOtherThreadsWaitsForTheDrain) {
    auto& context = ThreadSynchronizationContext::Instance();
    // The join makes sure that 'b' is queued before anything below.
    std::thread([&] { context.Post([&](char letter) { trace += letter; }, 'b'); }).join();
    context.PostNext([&] {
        context.PostNext([&] { trace += 'c'; });
        throw std::runtime_error("broken");
    });
    // Posted on the context's own thread, this runs at once, ahead of the queued 'b'. PostNext
    // queues even there.
    context.Post([&] { trace += 'a'; });
    context.Post(nullptr);
    EXPECT_EQ(trace, "a");

    context.Update();
    // The failure is logged and does not stop the drain, which also runs the 'c' that was queued
    // during it.
    EXPECT_EQ(trace, "abc");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(_, "broken"));
}

}  // namespace
