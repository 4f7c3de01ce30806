/*
 * Carries each request of the bot to the game and folds every message that comes back into the
 * player's view. Requests made through Ask get their fields from SetField, and all of them pass
 * through Exchange, which throws unless the last message is a successful response. Pass brings
 * only pushes, and Reopen signs in again and compares the view before and after.
 */
#include "support/game/bot/Client.h"

#include <fmt/format.h>

#include "engine/devices/Clock.h"
#include "protocol/codes/ShortNames.h"

namespace Bot {

// Fields are counted from 0 in the order of declaration, so Ask with (0, id, count) fills the
// first three. Only bool and integer fields can be set: the default branch writes an int64, and
// protobuf's reflection aborts if the field has another type.
void Client::SetField(Protocol::Message& request, int index, std::int64_t value) {
    using Field = google::protobuf::FieldDescriptor;
    const auto* field = request.GetDescriptor()->field(index);
    const auto& access = *request.GetReflection();
    switch (field->cpp_type()) {
        case Field::CPPTYPE_BOOL: return access.SetBool(&request, field, value != 0);
        case Field::CPPTYPE_INT32: return access.SetInt32(&request, field, static_cast<std::int32_t>(value));
        case Field::CPPTYPE_UINT32:
            return access.SetUInt32(&request, field, static_cast<std::uint32_t>(value));
        case Field::CPPTYPE_UINT64: return access.SetUInt64(&request, field, value);
        default: return access.SetInt64(&request, field, value);
    }
}

std::unique_ptr<Protocol::Message> Client::Exchange(const Protocol::Message& request) {
    const auto& name = request.GetDescriptor()->name();
    // Counted before sending, so that refused requests are included.
    ++requestCount_;
    requestKinds_.insert(name);

    auto messages = game_.Send(request);
    // Applied before the checks, so the view is up to date even when this throws.
    for (const auto& message : messages) view_.Apply(*message);
    // The response has to be the last message, after any pushes.
    if (messages.empty() || !messages.back()->GetDescriptor()->name().ends_with("_RSP")) {
        throw std::runtime_error(fmt::format("{} {} got no response", name, Protocol::ToJson(request)));
    }
    auto response = std::move(messages.back());
    const auto* field = response->GetDescriptor()->FindFieldByName("ret");
    // A response without the field counts as a success, as does a 0 in it.
    if (const int ret = field ? response->GetReflection()->GetInt32(*response, field) : 0) {
        throw std::runtime_error(
            fmt::format("{} {} was refused with {}", name, Protocol::ToJson(request), ret));
    }
    return response;
}

void Client::Pass(std::int64_t seconds) {
    for (const auto& message : game_.Pass(seconds)) view_.Apply(*message);
}

void Client::Reopen(std::int64_t seconds) {
    constexpr std::int64_t DayLength = 24 * 3600;
    // Days are counted in UTC, and this has to be worked out before the clock moves. At second
    // 86000, closing for 500 seconds reaches 86500 and thus the next day.
    const bool isSameDay = Now() / DayLength == (Now() + seconds) / DayLength;
    // A copy, because the sign-in below overwrites the view that it is compared with.
    const PlayerView before = view_;
    game_.Reopen(seconds);
    Ask<CS_LOGIN_REQ>();
    if (!isSameDay) return;
    if (const auto lost = before.Differences(view_); !lost.empty()) {
        throw std::runtime_error("The save differs from what was pushed:\n" + lost);
    }
}

std::int64_t Client::Now() {
    return std::chrono::floor<std::chrono::seconds>(Engine::Clock::Now()).time_since_epoch().count();
}

bool Client::Buy(const ItemInfoConfig& item, int count, std::int64_t keep) {
    // The balance may fall exactly to `keep`: 100 stones pay for 2 items at 30 with 40 kept. The
    // product is taken in 64 bits so that it cannot overflow an int.
    if (view_.role().ls() < keep + std::int64_t{item.Price} * count) return false;
    Ask<CS_SHOP_BUY_GOODS_REQ>(0, item.Id, count);
    return true;
}

void Client::Use(const ItemInfoConfig& item, int count) {
    // The request names the stack by guid, not the item by id, so the item has to be in the bag.
    Ask<CS_USE_ITEM_REQ>(view_.Stack(item.Id).guid(), count);
}

// The id of a goods row is also the id of its item. The pointers refer to the config rows and own
// nothing.
std::vector<const ItemInfoConfig*> Catalogue() {
    std::vector<const ItemInfoConfig*> items;
    for (const auto* goods : ConfigManager::GetConfigs<GoodsConfig>()) {
        items.push_back(&ConfigManager::Require<ItemInfoConfig>(goods->Id));
    }
    return items;
}

}  // namespace Bot
