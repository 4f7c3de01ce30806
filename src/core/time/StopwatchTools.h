#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/Service.h"

/// One shared stopwatch for timing lines in the log.
class StopwatchTools : public Engine::Service<StopwatchTools> {
public:
    static void Restart();
    /// Logs the milliseconds since the last restart; the stopwatch keeps running.
    static void Record(std::string_view label);

private:
    std::optional<std::chrono::steady_clock::time_point> start_;
};
