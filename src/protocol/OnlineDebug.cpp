/*
 * Writes the online layer's lines to standard error, or hands them to a sink if one is set. Log
 * and LogError both go through Write, which holds the console's mutex until the text is out, so
 * lines from several threads do not mix and Redirect cannot swap the sink halfway.
 */
#include "protocol/OnlineDebug.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace ZelvoEngine_Chat::Debug {
namespace {

using Engine::Log::Level;

constexpr std::string_view White = "\x1b[37m";
constexpr std::string_view Red = "\x1b[31m";
constexpr std::string_view Plain = "\x1b[0m";

struct Console {
    std::mutex mutex;
    Engine::Log::Sink sink;
};

Console& TheConsole() {
    // Created on first use, so it is there even for a call made while other static objects are
    // being initialized.
    static Console console;
    return console;
}

void Write(Level level, std::string_view text, bool isStack, const std::source_location& caller) {
    auto& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    // The sink gets the bare text, without caller, color or line break. It runs under the lock,
    // which is not recursive, so it must not log through these functions or call Redirect.
    if (console.sink) return console.sink(level, text);

    std::string lines(text);
    if (isStack) {
        const auto file = std::filesystem::path(caller.file_name()).filename();
        lines += fmt::format("\n    at {}:{}", file.string(), caller.line());
    }
    // Escape codes would clutter a file or a pipe, so they are added for a terminal only.
    if (isatty(STDERR_FILENO))
        lines = fmt::format("{}{}{}", level == Level::Error ? Red : White, lines, Plain);
    lines += '\n';
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

}  // namespace

void Log(std::string_view text, bool isStack, std::source_location caller) {
    Write(Level::Info, text, isStack, caller);
}

void LogError(std::string_view text, bool isStack, std::source_location caller) {
    Write(Level::Error, text, isStack, caller);
}

Engine::Log::Sink Redirect(Engine::Log::Sink sink) {
    auto& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    return std::exchange(console.sink, std::move(sink));
}

}  // namespace ZelvoEngine_Chat::Debug
