#pragma once

#include <exception>
#include <string_view>

namespace ZelvoEngine {

/// The log of the world map, the socket layers and the table loader. It writes to the program's log and
/// ignores `isStack`.
struct Debug {
    static void Log(std::string_view text, bool isStack = false);
    static void LogError(std::string_view text, bool isStack = false);
    static void LogError(const std::exception& error, bool isStack = false);

    /// Logs where the callers are, from frame `index` on: `length` frames (at least one), or all of them
    /// when it is negative.
    static void LogStackTrace(int index, int length);
};

}  // namespace ZelvoEngine

namespace GameLogic {

/// The log of the local session. It discards everything: a refused request is routine.
struct Debug {
    static void Log(std::string_view) {}
    static void LogError(std::string_view) {}
    static void LogError(const std::exception&) {}
};

}  // namespace GameLogic
