#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Service.h"
#include "scenes/console/ConsoleKey.h"

namespace ZelvoEngine {

/// Reads the console's keys on a thread of its own. A key stays reported until it is reset, and only then is
/// the next one taken, so none is lost.
class Input : public Engine::Service<Input> {
public:
    /// Starts reading from the file descriptor.
    static void Start(int file);

    static std::optional<ConsoleKey> GetKey();
    static void Reset();
    /// Whether the input has ended and its last key was reset.
    static bool IsAtEnd();

private:
    void ReadKeys(int file, const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wasReset_;
    std::optional<ConsoleKey> key_;
    bool atEnd_ = false;
    std::jthread reader_;
};

}  // namespace ZelvoEngine
