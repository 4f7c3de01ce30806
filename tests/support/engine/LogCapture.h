#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

/// Collects the log's lines, from any thread, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The error and warning lines since the last call.
    std::vector<std::string> TakeErrors();
    /// The information lines since the last call.
    std::vector<std::string> TakeInfos();

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> infos_;
    Engine::Log::Sink previous_;
};
