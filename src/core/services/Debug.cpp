/*
 * Forwards messages to the engine's log and prints call stacks one line per frame.
 */
#include "core/services/Debug.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace ZelvoEngine {

void Debug::Log(std::string_view text, bool) {
    Engine::Log::Info(text);
}

void Debug::LogError(std::string_view text, bool) {
    Engine::Log::Error(text);
}

void Debug::LogError(const std::exception& error, bool) {
    Engine::Log::Error(error.what());
}

void Debug::LogStackTrace(int index, int length) {
    std::array<void*, 128> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    // The names come in a single allocation, so one `free` releases them all.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), depth), std::free);
    if (!names) return;

    const int first = std::clamp(index, 0, depth);
    // The count is cut to the frames that remain: depth 10, index 8 and length 5 log two. An index
    // past the end logs none.
    const int count = length < 0 ? depth - first : std::min(std::max(length, 1), depth - first);
    for (int i = first; i < first + count; ++i) Engine::Log::Info(names[i]);
}

}  // namespace ZelvoEngine
