#pragma once

#include <memory>
#include <set>

#include "protocol/codes/LocalCodes.h"
#include "support/game/bot/GameLink.h"
#include "support/game/bot/PlayerView.h"

namespace Bot {

/// The bot's end of the session. It keeps the player's view up to date and accepts nothing but success: the
/// bot only asks for what a page would offer, so a refusal or a missing response throws.
class Client {
public:
    explicit Client(GameLink& game) : game_(game) {}

    /// Sends a request with the given values in its first fields, in the order of the schema.
    template <class Request, class... Values>
    Protocol::ResponseOf<Request> Ask(const Values&... values) {
        Request request;
        [[maybe_unused]] int field = 0;
        (SetField(request, field++, static_cast<std::int64_t>(values)), ...);
        return Send(request);
    }

    template <class Request>
    Protocol::ResponseOf<Request> Send(const Request& request) {
        const auto response = Exchange(request);
        return std::move(dynamic_cast<Protocol::ResponseOf<Request>&>(*response));
    }

    void Pass(std::int64_t seconds);
    /// Closes the game for that long and signs in again. Within one day, the sign-in data has to equal what
    /// the pushes had built up.
    void Reopen(std::int64_t seconds);
    /// Unix seconds.
    static std::int64_t Now();

    /// Buys from the catalogue, unless that would leave fewer spirit stones than `keep`.
    bool Buy(const ItemInfoConfig& item, int count = 1, std::int64_t keep = 0);
    void Use(const ItemInfoConfig& item, int count = 1);

    const PlayerView& view() const { return view_; }
    int requestCount() const { return requestCount_; }
    /// The names of the requests sent so far.
    const std::set<std::string>& requestKinds() const { return requestKinds_; }

private:
    static void SetField(Protocol::Message& request, int index, std::int64_t value);
    std::unique_ptr<Protocol::Message> Exchange(const Protocol::Message& request);

    GameLink& game_;
    PlayerView view_;
    int requestCount_ = 0;
    std::set<std::string> requestKinds_;
};

/// The items that the shop always has.
std::vector<const ItemInfoConfig*> Catalogue();

}  // namespace Bot
