/*
 * Turns wall-clock readings into whole ticks and keeps the last step and a frame count in one
 * state, which the first call to need it creates.
 */
#include "core/time/Time.h"

namespace ZelvoEngine {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;

std::int64_t TicksOf(Engine::Clock::TimePoint time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

float SecondsOf(std::int64_t ticks) {
    return static_cast<float>(ticks) / TicksPerSecond;
}

}  // namespace

Time::State& Time::Started() {
    auto& state = Current().state_;
    if (!state) state = State{.startTime = Engine::Clock::Now()};
    return *state;
}

void Time::Update() {
    auto& state = Started();
    const auto now = Engine::Clock::Now();
    // Both readings are rounded down to ticks before the subtraction, so the steps add up exactly;
    // a clock set back gives a negative step.
    state.deltaTicks = TicksOf(now) - TicksOf(state.lastTime);
    state.lastTime = now;
    ++state.frameCount;
}

float Time::deltaTime() {
    return SecondsOf(deltaTicks());
}

float Time::time() {
    const auto start = Started().startTime;
    return SecondsOf(TicksOf(Engine::Clock::Now()) - TicksOf(start));
}

}  // namespace ZelvoEngine
