#include "engine/scene/Routine.h"

#include "engine/Log.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    const auto& promise = finished.promise();
    if (!promise.caller) return std::noop_coroutine();
    // A failure still travels outwards through a stopped run, so that it is logged.
    if (promise.run->IsOver() && !promise.failure) return std::noop_coroutine();
    return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    auto* run = caller.promise().run;
    if (run->IsOver()) return std::noop_coroutine();
    frame_.promise().run = run;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().run->Suspend(frame, *this);
}

WaitForSeconds::WaitForSeconds(float seconds) : end_(Time::Now() + seconds) {}

bool WaitForSeconds::IsOver() const {
    return Time::HasReached(end_);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

RoutineRun::RoutineRun(Routine routine)
    : routine_(std::move(routine)), innermost_(routine_.frame_), isOver_(routine_.await_ready()) {
    if (!isOver_) innermost_.promise().run = this;
}

void RoutineRun::Step() {
    if (isOver_) return;
    const bool isSound = Log::Guard([this] {
        if (wait_ && (waitFrame_ == Time::FrameCount() || !wait_->IsOver())) return;
        innermost_.resume();
        routine_.await_resume();
    });
    if (!isSound || routine_.await_ready()) isOver_ = true;
}

void RoutineRun::Suspend(Routine::Frame frame, const Wait& wait) {
    innermost_ = frame;
    wait_ = &wait;
    waitFrame_ = Time::FrameCount();
}

}  // namespace Engine
