#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ZelvoEngine {

/// Something for a routine to wait on. It is polled once a step and answers true when the wait is over.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool Update() = 0;
};

/// Waits until the steps of the world map's clock add up to `time` seconds.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float time) : time_(time) {}
    bool Update() override;

private:
    float time_;
    float curTime_ = 0;
};

/// The body of a routine on the world map. It may `co_yield` an instruction to wait for it, `nullptr` to
/// wait for the next step, or another body to hand over to that one for good.
class Enumerator {
public:
    struct promise_type {
        std::unique_ptr<YieldInstruction> instruction;
        std::unique_ptr<Enumerator> nested;
        std::exception_ptr failure;

        Enumerator get_return_object() { return Enumerator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return {}; }
        std::suspend_always yield_value(Enumerator routine);
        template <std::derived_from<YieldInstruction> Instruction>
        std::suspend_always yield_value(Instruction wait) {
            instruction = std::make_unique<Instruction>(std::move(wait));
            return {};
        }
    };

    Enumerator(Enumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Enumerator& operator=(Enumerator other) noexcept;
    ~Enumerator();

    /// Runs to the next `co_yield`. Returns false at the end, and after a failure has been passed on.
    bool MoveNext();

    /// What the body yielded last, if it was of that kind.
    YieldInstruction* Instruction() const;
    Enumerator* Nested() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Enumerator(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace ZelvoEngine
