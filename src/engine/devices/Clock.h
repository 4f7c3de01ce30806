#pragma once

#include <atomic>
#include <chrono>

#include "engine/Service.h"

namespace Engine {

/// The wall clock. It can jump either way, so waits and tweens use frame time instead.
class Clock : public Service<Clock> {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::nanoseconds>;

    virtual ~Clock() = default;

    static TimePoint Now() { return Current().Read(); }

private:
    virtual TimePoint Read() const = 0;
};

/// The machine's own clock.
class SystemClock final : public Clock {
    TimePoint Read() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start) : now_(start) {}

    void Set(TimePoint time) { now_ = time; }
    void Advance(std::chrono::nanoseconds step) { now_ = now_.load() + step; }

private:
    TimePoint Read() const override { return now_; }

    std::atomic<TimePoint> now_;
};

}  // namespace Engine
