#include "core/time/StopwatchTools.h"

#include <fmt/format.h>

#include "engine/Log.h"

void StopwatchTools::Restart() {
    Current().start_ = std::chrono::steady_clock::now();
}

void StopwatchTools::Record(std::string_view label) {
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(now - Current().start_.value_or(now));
    Engine::Log::Info(fmt::format("{0} {1}ms", label, elapsed.count()));
}
