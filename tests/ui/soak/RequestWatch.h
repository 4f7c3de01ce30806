#pragma once

#include <string>
#include <vector>

#include "game/GameSession.h"
#include "support/engine/LogCapture.h"

/// Listens in on the running session, and must end with it. It finds the requests that got no response, and
/// tells the lines that go with an ordinary refusal from real errors.
class RequestWatch {
public:
    explicit RequestWatch(LogCapture& log);
    ~RequestWatch();

    /// The unanswered requests and the other error lines since the last call. It empties the log.
    std::vector<std::string> TakeFaults();

    int battleCount() const { return battleCount_; }

private:
    void OnDelivery(std::int32_t code, std::string_view bytes);
    /// Moves the log's error lines to the faults, and tells how many they were.
    std::size_t KeepErrors();

    LogCapture& log_;
    GameLogic::GameSession::Receive client_;
    /// The names of the requests being served. One can be sent from within the delivery of another's push.
    std::vector<std::string_view> open_;
    std::vector<std::string> faults_;
    int battleCount_ = 0;
};
