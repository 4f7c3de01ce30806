#include "engine/scene/Component.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

void Launch(std::vector<RoutineHandle>& handles, const std::shared_ptr<RoutineRun>& run) {
    std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    handles.emplace_back(run);
    run->Step();
}

void StopAll(std::vector<RoutineHandle>& handles) {
    for (const auto& handle : handles) handle.Stop();
    handles.clear();
}

Routine TimedCall(Action action, float delay, std::optional<float> interval) {
    // Each call is timed from when the last was due, so lateness does not add up.
    for (double due = Time::Now() + delay;; due = std::max(due + *interval, Time::Now())) {
        co_await WaitForSeconds(static_cast<float>(due - Time::Now()));
        Log::Guard(action);
        if (!interval) break;
    }
}

}  // namespace

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isEnabled_) {
        Log::Error("A routine cannot start on the inactive " + TypeName(typeid(*this)));
        return {};
    }
    const auto run = Scene::Current().AddRoutine(Shared(), std::move(routine));
    Launch(routines_, run);
    return RoutineHandle(run);
}

void Component::StopAllCoroutines() {
    StopAll(routines_);
}

void Component::Invoke(Action action, float delay) {
    if (isDying_) return;
    Launch(timedCalls_, Scene::Current().AddRoutine(Shared(), TimedCall(std::move(action), delay, {})));
}

void Component::InvokeRepeating(Action action, float delay, float interval) {
    if (isDying_) return;
    Launch(timedCalls_, Scene::Current().AddRoutine(Shared(), TimedCall(std::move(action), delay, interval)));
}

void Component::CancelInvoke() {
    StopAll(timedCalls_);
}

void Component::Destroy() {
    if (std::exchange(isDying_, true)) return;
    const auto self = Shared();
    Scene::Current().Bury(self);
    FollowObject();
    if (isAwake_) Run(&Component::OnDestroy);
    CancelInvoke();
    MarkDestroyed();
    if (gameObject_) std::erase(gameObject_->components_, self);
}

std::shared_ptr<Component> Component::Shared() {
    return std::static_pointer_cast<Component>(shared_from_this());
}

void Component::Run(void (Component::*step)()) {
    Log::Guard([&] { (this->*step)(); });
}

void Component::FollowObject() {
    const bool isActive = !isDying_ && gameObject_ && gameObject_->ActiveInHierarchy();
    if (isActive == isEnabled_) return;
    isEnabled_ = isActive;

    if (!isActive) {
        StopAllCoroutines();
        if (std::exchange(owesOnDisable_, false)) Run(&Component::OnDisable);
        return;
    }
    if (!std::exchange(isAwake_, true)) Run(&Component::Awake);
    // `Awake` may have deactivated the object, and even activated it again.
    if (!isEnabled_ || std::exchange(owesOnDisable_, true)) return;
    if (!isStarted_) Scene::Current().starting_.push_back(Shared());
    Run(&Component::OnEnable);
}

}  // namespace Engine
