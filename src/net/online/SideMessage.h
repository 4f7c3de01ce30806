#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace ZelvoEngine_Chat {

/// A message that the game sends the server on the side, such as the role's name or a copy of the save.
/// Nothing that becomes of it may stop what the game is doing: a failure is logged once, and again only after
/// a send of the same kind has gone through.
class SideMessage {
public:
    /// `failure` begins the log line, such as "The role's name could not be sent to the server".
    explicit SideMessage(std::string failure) : failure_(std::move(failure)) {}

    template <class Send>
    void operator()(Send&& send) {
        try {
            std::forward<Send>(send)();
            hasFailed_ = false;
        } catch (const std::exception& error) {
            if (!std::exchange(hasFailed_, true))
                Engine::Log::Error(fmt::format("{}: {}", failure_, error.what()));
        }
    }

private:
    std::string failure_;
    bool hasFailed_ = false;
};

}  // namespace ZelvoEngine_Chat
