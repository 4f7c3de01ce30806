/*
 * Starts coroutines that wait and then call an action, hosted by a service object or by a
 * component that the caller names. Actions registered under an id wait in a map instead, until the
 * pass that the timer hands to its host runs and removes them.
 */
#include "core/time/Timer.h"

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
Engine::Routine AfterDelay(float time, Action action) {
    co_await Engine::WaitForSeconds(time);
    action();
}

Engine::Routine AfterRoutine(Engine::Routine routine, Action action) {
    co_await routine;
    action();
}

}  // namespace

Timer::Timer() : host_("Timer", RunWaitingActions) {}

void Timer::Wait(float time, Action action) {
    Current().host_->StartCoroutine(AfterDelay(time, std::move(action)));
}

void Timer::Wait(Engine::Component& owner, float time, Action action) {
    if (time <= 0) return action();
    owner.StartCoroutine(AfterDelay(time, std::move(action)));
}

void Timer::Wait(Engine::Routine routine, Action action) {
    Current().host_->StartCoroutine(AfterRoutine(std::move(routine), std::move(action)));
}

void Timer::ExecuteAction(std::int32_t id, Action action) {
    auto& waiting = Current().id2UpdateAction_;
    if (action) {
        // A new pointer for each registration lets the pass tell a replaced action from the one it
        // ran, since std::function objects cannot be compared.
        waiting[id] = std::make_shared<Action>(std::move(action));
    } else {
        waiting.erase(id);
    }
}

void Timer::RunWaitingActions() {
    auto& waiting = Current().id2UpdateAction_;
    // The copy lets actions change the map during the loop and keeps a replaced action alive while
    // it runs.
    const auto pass = waiting;
    for (const auto& [id, action] : pass) (*action)();
    // What an action has registered meanwhile stays for the next pass.
    std::erase_if(waiting, [&](const auto& entry) {
        return pass.contains(entry.first) && pass.at(entry.first) == entry.second;
    });
}

void GameTools::Wait(float time, Action action) {
    Coroutine(AfterDelay(time, std::move(action)));
}

Engine::RoutineHandle GameTools::Coroutine(Engine::Routine routine) {
    return Current().host_->StartCoroutine(std::move(routine));
}
