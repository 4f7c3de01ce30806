/*
 * Holds the latest rank list. The full sync and the rank message both overwrite it whole through
 * `Replace`, and readers get a sorted copy.
 */
#include "net/online/RankManager.h"

#include <algorithm>
#include <tuple>

#include "core/text/Utf8.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat {

using GameProtocol2::PB_RANK_ROLE;

void RankManager::Init() {
    Listen(&RankManager::McSyncAllData);
    Listen(&RankManager::McSyncRankRoleMessage);
}

std::vector<PB_RANK_ROLE> RankManager::GetList() {
    auto roles = Current().list_;
    // Tuples compare from the left, so level counts only between equal scores: score 50 at level 9
    // comes before score 50 at level 7.
    std::ranges::sort(roles, std::greater(), [](const PB_RANK_ROLE& role) {
        return std::tuple(role.score(), role.lv(), role.guid());
    });
    return roles;
}

void RankManager::McSyncAllData(const GameProtocol2::SYNC_ALL_DATA& data) {
    Replace(data.rank_roles());
    Debug::Log(Protocol::ToJson(data));
}

void RankManager::McSyncRankRoleMessage(const GameProtocol2::SYNC_RANK_ROLE_MESSAGE& data) {
    Replace(data.roles());
}

void RankManager::Replace(const google::protobuf::RepeatedPtrField<PB_RANK_ROLE>& roles) {
    // Nothing is merged: an empty push leaves an empty list.
    list_.assign(roles.begin(), roles.end());
    for (auto& role : list_) role.set_name(std::string(Utf8::Left(role.name(), MaxNameLength)));
}

}  // namespace ZelvoEngine_Chat
