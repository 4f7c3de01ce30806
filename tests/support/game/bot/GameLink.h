#pragma once

#include <memory>
#include <vector>

#include "engine/devices/Clock.h"
#include "engine/devices/Environment.h"
#include "protocol/Message.h"

class HeadlessGame;

namespace Bot {

/// Runs a game without a client, and carries messages to and from its session. No other game may run beside
/// it.
class GameLink {
public:
    using Messages = std::vector<std::unique_ptr<Protocol::Message>>;

    GameLink(Engine::Environment environment, Engine::ManualClock& clock);
    ~GameLink();

    /// Gives the pushes and the response, in their order. Throws what ended a request without a response.
    Messages Send(const Protocol::Message& request);
    /// Moves the wall clock on and runs one frame. Gives the pushes of that frame.
    Messages Pass(std::int64_t seconds);
    /// Ends the game, moves the wall clock on, and starts again on the same save with the next seed.
    void Reopen(std::int64_t seconds);

private:
    void Open();

    Engine::Environment environment_;
    Engine::ManualClock& clock_;
    Messages delivered_;
    std::string failure_;
    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace Bot
