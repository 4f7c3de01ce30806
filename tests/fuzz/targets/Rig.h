#pragma once

#include <google/protobuf/stubs/logging.h>

#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "support/game/HeadlessGame.h"

namespace Fuzz {

/// A silent game on the shipped tables, whose server can be put back to a known state for each input.
class Rig {
public:
    Rig();

    /// A small save with a row or two of every table, from tests/data/fuzz/Player.json.
    const std::string& player() const { return player_; }

    /// Starts the server afresh on a save of this text. Returns whether its role signs in.
    bool Open(std::string_view saveText);
    /// The same on whatever the server has saved.
    bool Reopen();
    /// Makes the coming draws those of a fresh start.
    static void Reseed();

    /// The response, or null if there was none.
    std::unique_ptr<Protocol::Message> Send(std::int32_t code, std::string_view bytes);

    template <class Request>
    auto Ask(const Request& request) {
        const std::shared_ptr response = Send(Protocol::CodeOf<Request>, request.SerializeAsString());
        return std::static_pointer_cast<Protocol::ResponseOf<Request>>(response);
    }

    /// Moves the wall clock, and runs one frame of a second.
    void Pass(std::chrono::seconds time);

private:
    /// Swallows every log for as long as it lives.
    struct Silence {
        Silence();
        ~Silence();

        Engine::Log::Sink log;
        Engine::Log::Sink console;
        google::protobuf::LogSilencer decoder;
    };

    bool SignIn();

    Silence silence_;
    Engine::TempFolder folder_;
    Engine::ManualClock clock_;
    HeadlessGame game_;
    std::string player_;
};

}  // namespace Fuzz
