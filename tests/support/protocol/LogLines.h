#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "protocol/OnlineDebug.h"

/// Collects, while it lives, the lines of the log that `Redirect` controls.
template <auto Redirect>
class CollectedLines {
public:
    CollectedLines()
        : before_(Redirect([this](Engine::Log::Level level, std::string_view text) {
              (level == Engine::Log::Level::Error ? errors : infos).emplace_back(text);
          })) {}
    ~CollectedLines() { Redirect(std::move(before_)); }
    CollectedLines(const CollectedLines&) = delete;
    CollectedLines& operator=(const CollectedLines&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    Engine::Log::Sink before_;
};

/// The program's log.
using LogLines = CollectedLines<Engine::Log::Redirect>;

/// The online layer's console.
using ConsoleLines = CollectedLines<ZelvoEngine_Chat::Debug::Redirect>;
