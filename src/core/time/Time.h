#pragma once

#include <cstdint>
#include <optional>

#include "engine/Service.h"
#include "engine/devices/Clock.h"

namespace ZelvoEngine {

/// The world map's clock. It follows the wall clock, jumps included, and starts when it is first used.
class Time : public Engine::Service<Time> {
public:
    /// Measures the step since the previous call.
    static void Update();

    /// In units of 100 ns.
    static std::int64_t deltaTicks() { return Started().deltaTicks; }
    /// In seconds.
    static float deltaTime();
    static std::int64_t frameCount() { return Started().frameCount; }
    /// Seconds since the start, measured afresh.
    static float time();

private:
    struct State {
        Engine::Clock::TimePoint startTime;
        Engine::Clock::TimePoint lastTime = startTime;
        std::int64_t deltaTicks = 0;
        std::int64_t frameCount = 0;
    };

    static State& Started();

    std::optional<State> state_;
};

}  // namespace ZelvoEngine
