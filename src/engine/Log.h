#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The program's log. Lines go to standard error, from any thread. A line's text is cut after 4 KB, between
/// two characters of UTF-8, and then ends in how many bytes were cut, as in "… [6500000 bytes cut]".
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Sends the lines to `sink` instead, or to standard error again if it is empty. Returns the sink before it.
Sink Redirect(Sink sink);

/// Runs `work` and logs its failure instead of passing it on. Returns whether it ran to its end.
template <class Work>
bool Guard(Work&& work, void (*logError)(std::string_view) = Error) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        logError(error.what());
        return false;
    }
}

}  // namespace Engine::Log
