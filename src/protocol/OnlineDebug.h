#pragma once

#include <source_location>
#include <string_view>

#include "engine/Log.h"

/// The online layer's console, apart from the program's log: standard error, coloured on a terminal.
/// With `isStack`, a second line tells where in the source the call was made.
namespace ZelvoEngine_Chat::Debug {

void Log(std::string_view text, bool isStack = false,
         std::source_location caller = std::source_location::current());
void LogError(std::string_view text, bool isStack = true,
              std::source_location caller = std::source_location::current());

/// `LogError` in the shape of a plain log function, for code that other layers share.
inline void Error(std::string_view text) {
    LogError(text, false);
}

/// Runs `work` and logs its failure instead of passing it on.
template <class Work>
void Guard(Work&& work) {
    Engine::Log::Guard(std::forward<Work>(work), Error);
}

/// For lines that are switched off.
inline void TempLog(std::string_view /*text*/, bool /*isStack*/ = false) {}

/// Sends the texts to `sink` instead, or to the console again if it is empty. Returns the sink before it.
Engine::Log::Sink Redirect(Engine::Log::Sink sink);

}  // namespace ZelvoEngine_Chat::Debug
