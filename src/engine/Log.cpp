#include "engine/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

Output& TheOutput() {
    static Output output;
    return output;
}

void Write(Level level, std::string_view label, std::string_view text) {
    auto& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) return output.sink(level, text);
    // Unchecked on purpose: a closed or full standard error must not stop the game.
    const auto line = fmt::format("[{}] {}\n", label, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Info(std::string_view text) {
    Write(Level::Info, "info", text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, "warning", text);
}

void Error(std::string_view text) {
    Write(Level::Error, "error", text);
}

Sink Redirect(Sink sink) {
    auto& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

}  // namespace Engine::Log
