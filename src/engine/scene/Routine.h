#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class RoutineRun;

/// A coroutine that is spread over frames. It does nothing until a component starts it or another routine
/// awaits it, and it can await a `Wait`, a `Tween` or a further `Routine`:
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             co_await WaitForSeconds(0.5f);
///             co_await Flash();
///         }
///     }
///
/// Take arguments by value: the caller's are gone by the time the routine resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaits the finished one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_ || frame_.done(); }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Suspends a routine until a later frame in which `IsOver` holds.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() const = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Waits for the next frame.
class NextFrame : public Wait {
public:
    bool IsOver() const override { return true; }
};

/// Waits for that many seconds of game time.
class WaitForSeconds : public Wait {
public:
    explicit WaitForSeconds(float seconds);
    bool IsOver() const override;

private:
    double end_;
};

/// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next `co_await`. Its locals are destroyed at the end of
    /// the frame.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace Engine
