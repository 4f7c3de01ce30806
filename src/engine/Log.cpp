#include "engine/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace Engine::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

// Bytes of a line's own text that are written; a whole save or push is no line to read.
constexpr std::size_t MostBytes = 4096;

Output& TheOutput() {
    static Output output;
    return output;
}

bool IsInsideACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void Write(Level level, std::string_view label, std::string_view whole) {
    std::string cut;
    auto text = whole;
    if (whole.size() > MostBytes) {
        auto kept = MostBytes;
        while (kept > 0 && IsInsideACharacter(whole[kept])) --kept;
        cut = fmt::format("{} [{} bytes cut]", whole.substr(0, kept), whole.size() - kept);
        text = cut;
    }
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
