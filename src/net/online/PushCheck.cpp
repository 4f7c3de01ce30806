/*
 * Judges a frame by its code and raw bytes alone. `Sent` counts requests for random targets, and
 * each such reply uses one up. A table then caps the list length for the codes it names.
 */
#include "net/online/PushCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "net/online/ChatManager.h"
#include "net/online/RankManager.h"
#include "protocol/OnlineDebug.h"
#include "protocol/WireCount.h"

namespace ZelvoEngine_Chat {
namespace {

using namespace GameProtocol2;

/// The longest list that a message of a code may carry in one of its fields.
struct Bound {
    std::int32_t code;
    int field;
    std::size_t most;
};

constexpr Bound Bounds[] = {
    {MC_SYNC_CHAT_MESSAGE, SYNC_CHAT_MESSAGE::kMessagesFieldNumber, ChatManager::MaxMessageCount},
    {MC_SYNC_RANK_ROLE_MESSAGE, SYNC_RANK_ROLE_MESSAGE::kRolesFieldNumber, RankManager::MaxRoleCount},
    {MC_SYNC_ALL_DATA, SYNC_ALL_DATA::kRankRolesFieldNumber, RankManager::MaxRoleCount},
    {MC_CS_RANK_GET_RANDOM_TARGET, CS_RANK_GET_RANDOM_TARGET_RSP::kRankRolesFieldNumber,
     RankManager::MaxRoleCount},
};

// A code without a route has no reply type to name, so the log shows its number.
std::string NameOf(std::int32_t code) {
    const auto* route = Codes().Find(code);
    return route ? route->reply().GetTypeName() : std::to_string(code);
}

}  // namespace

void PushCheck::Sent(std::int32_t code) {
    if (code == MC_CS_RANK_GET_RANDOM_TARGET) ++targetsAsked_;
}

bool PushCheck::Admit(std::int32_t code, std::string_view payload) {
    if (code == MC_CS_RANK_GET_RANDOM_TARGET) {
        if (targetsAsked_ == 0) {
            Debug::Error("未曾请求的回复,不处理:" + NameOf(code));
            return false;
        }
        // The request is used up even if the length check below drops the reply: after two
        // requests and one overlong reply, one more reply may come.
        --targetsAsked_;
    }

    // A code without a row passes at any length. For rank roles, 100 entries pass and 101 do not.
    const auto* bound = std::ranges::find(Bounds, code, &Bound::code);
    if (bound != std::end(Bounds) &&
        Protocol::CountEntries(payload, bound->field, bound->most) > bound->most) {
        Debug::Error(fmt::format("条目超过{}条,不处理:{}", bound->most, NameOf(code)));
        return false;
    }
    return true;
}

}  // namespace ZelvoEngine_Chat
