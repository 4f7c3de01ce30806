/*
 * Drives coroutine bodies: `yield_value` stores what to wait for in the promise, the accessors
 * expose it, and `MoveNext` clears it before resuming.
 */
#include "core/routines/Enumerator.h"

#include "core/time/Time.h"

namespace ZelvoEngine {

bool WaitForSeconds::Update() {
    curTime_ += Time::deltaTime();
    return curTime_ >= time_;
}

std::suspend_always Enumerator::promise_type::yield_value(Enumerator routine) {
    nested = std::make_unique<Enumerator>(std::move(routine));
    return {};
}

// The old body ends up in `other` and is destroyed with it.
Enumerator& Enumerator::operator=(Enumerator other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

Enumerator::~Enumerator() {
    if (handle_) handle_.destroy();
}

bool Enumerator::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    auto& promise = handle_.promise();
    // A yielded `nullptr` stores nothing, so an old wait left here would be polled again.
    promise.instruction.reset();
    promise.nested.reset();
    handle_.resume();
    // A failed body is already done, so the next call returns false.
    if (promise.failure) std::rethrow_exception(promise.failure);
    return !handle_.done();
}

YieldInstruction* Enumerator::Instruction() const {
    return handle_ ? handle_.promise().instruction.get() : nullptr;
}

Enumerator* Enumerator::Nested() const {
    return handle_ ? handle_.promise().nested.get() : nullptr;
}

}  // namespace ZelvoEngine
