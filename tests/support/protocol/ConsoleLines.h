#pragma once

#include <string>
#include <utility>
#include <vector>

#include "protocol/OnlineDebug.h"

/// Collects the lines of the online layer's console for as long as it lives.
class ConsoleLines {
public:
    ConsoleLines()
        : before_(ZelvoEngine_Chat::Debug::Redirect([this](Engine::Log::Level level, std::string_view text) {
              (level == Engine::Log::Level::Error ? errors : infos).emplace_back(text);
          })) {}
    ~ConsoleLines() { ZelvoEngine_Chat::Debug::Redirect(std::move(before_)); }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    Engine::Log::Sink before_;
};
