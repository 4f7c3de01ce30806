/*
 * Puts itself between the running session and its receiver to pair requests with their responses.
 * A guard on each request notes its name, and OnDelivery strikes it off when the response comes.
 * Whatever is still open when the faults are taken got no answer.
 */
#include "ui/soak/RequestWatch.h"

#include <google/protobuf/text_format.h>

#include "game/GameManager.h"

using GameLogic::GameManager;

namespace {

/// The response's `ret`, which is 0 unless it is a refusal.
std::string OutcomeOf(const Protocol::Message& response) {
    // Stays "0" for a response type that has no such field, which then counts as a success.
    std::string outcome = "0";
    if (const auto* ret = response.GetDescriptor()->FindFieldByName("ret"))
        google::protobuf::TextFormat::PrintFieldValueToString(response, ret, -1, &outcome);
    return outcome;
}

}  // namespace

RequestWatch::RequestWatch(LogCapture& log) : log_(log), client_(GameManager::session().receive) {
    GameManager::session().BindReceiveEvent(std::bind_front(&RequestWatch::OnDelivery, this));
    for (const auto& route : GameProtocol::Codes().Routes()) {
        if (route.IsPush()) continue;
        const auto code = static_cast<GameProtocol::MESSAGE_CODE>(route.code);
        GameProtocol::MessageHandle::GuardEvent(code).Add([this, name = route.name] {
            // Collects earlier errors first, so that they cannot be mistaken for the reason of
            // this request's refusal.
            KeepErrors();
            open_.push_back(name);
            return false;
        });
    }
}

RequestWatch::~RequestWatch() {
    // Gives the session its former receiver back, as the bound one points to this object.
    GameManager::session().BindReceiveEvent(client_);
}

std::vector<std::string> RequestWatch::TakeFaults() {
    log_.TakeInfos();
    KeepErrors();
    for (const auto name : std::exchange(open_, {}))
        faults_.push_back(fmt::format("{} got no response", name));
    return std::exchange(faults_, {});
}

void RequestWatch::OnDelivery(std::int32_t code, std::string_view bytes) {
    const auto& route = *GameProtocol::Codes().Find(code);
    // Only a response to the innermost open request is examined. Pushes and everything else go
    // straight to the client.
    if (open_.empty() || open_.back() != route.name) return client_(code, bytes);

    open_.pop_back();
    if (code == GameProtocol::MC_CS_BATTLE_MONSTER) ++battleCount_;
    const auto outcome = OutcomeOf(*Protocol::Decode(route.reply(), bytes));
    if (outcome == "0") return client_(code, bytes);

    // The handler's last line is its reason, and a page may repeat the number.
    if (KeepErrors() > 0) faults_.pop_back();
    client_(code, bytes);
    // Drops the last line only if it ends with the refusal's number; any other error stays a
    // fault.
    if (KeepErrors() > 0 && faults_.back().ends_with(outcome)) faults_.pop_back();
}

std::size_t RequestWatch::KeepErrors() {
    const auto lines = log_.TakeErrors();
    faults_.insert(faults_.end(), lines.begin(), lines.end());
    return lines.size();
}
