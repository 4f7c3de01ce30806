/*
 * Runs the game in the same process and hands its messages over as return values. The handlers set
 * in Open gather decoded messages and the text of a failure while the game works, and Send and
 * Pass empty that store before they return. The messages of a request thus have to arrive during
 * the call itself.
 */
#include "support/game/bot/GameLink.h"

#include <utility>

#include "protocol/codes/LocalCodes.h"
#include "support/game/HeadlessGame.h"

namespace Bot {

using GameLogic::GameManager;

// The environment is kept for later reopenings. The clock is only referred to, so it has to
// outlive the link.
GameLink::GameLink(Engine::Environment environment, Engine::ManualClock& clock)
    : environment_(std::move(environment)), clock_(clock) {
    Open();
}

// Defined here because HeadlessGame is incomplete in the header, and the unique_ptr needs the full
// type to delete it.
GameLink::~GameLink() = default;

void GameLink::Open() {
    game_ = std::make_unique<HeadlessGame>(environment_);
    auto& session = GameManager::session();
    // Both handlers capture this link and have to be bound again for each new game.
    session.BindReceiveEvent([this](std::int32_t code, std::string_view bytes) {
        delivered_.push_back(Protocol::Decode(GameProtocol::Codes().Find(code)->reply(), bytes));
    });
    session.onFailure = [this](std::int32_t, const std::exception& error) { failure_ = error.what(); };
}

GameLink::Messages GameLink::Send(const Protocol::Message& request) {
    const auto routes = GameProtocol::Codes().Routes();
    // Finds the route by message type, leaving out pushes. The request has to have one, as the
    // result is used unchecked.
    const auto route = std::ranges::find_if(routes, [&](const Protocol::Route& candidate) {
        return !candidate.IsPush() && candidate.request().GetDescriptor() == request.GetDescriptor();
    });
    GameManager::session().ReceiveMessage(route->code, request.SerializeAsString());
    // The exchange also clears the text, so that the next request does not report an old failure.
    if (!failure_.empty())
        throw std::runtime_error(request.GetTypeName() + " failed: " + std::exchange(failure_, {}));
    return std::exchange(delivered_, {});
}

GameLink::Messages GameLink::Pass(std::int64_t seconds) {
    clock_.Advance(std::chrono::seconds(seconds));
    // However many seconds pass, the game sees them as a single frame of a sixtieth of a second.
    HeadlessGame::RunFrame(1.f / 60);
    return std::exchange(delivered_, {});
}

void GameLink::Reopen(std::int64_t seconds) {
    // The old game has to end before the clock moves and before Open. Assigning a new one directly
    // would build it while the old one still ran.
    game_.reset();
    clock_.Advance(std::chrono::seconds(seconds));
    // A large step, so that runs with neighbouring seeds never meet.
    if (environment_.seed) *environment_.seed += 100'003;
    Open();
}

}  // namespace Bot
