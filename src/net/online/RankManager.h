#pragma once

#include <vector>

#include "net/online/OnlineStore.h"

namespace ZelvoEngine_Chat {

/// The rank list as the server last sent it.
class RankManager : public OnlineStore<RankManager> {
public:
    /// The most players that a ranking or a choice of targets shows. A longer list is refused unread.
    static constexpr std::size_t MaxRoleCount = 100;

    static void Init();

    /// The best first: by score, then level, then guid.
    static std::vector<GameProtocol2::PB_RANK_ROLE> GetList();

private:
    void McSyncAllData(const GameProtocol2::SYNC_ALL_DATA& data);
    void McSyncRankRoleMessage(const GameProtocol2::SYNC_RANK_ROLE_MESSAGE& data);
    void Replace(const google::protobuf::RepeatedPtrField<GameProtocol2::PB_RANK_ROLE>& roles);

    std::vector<GameProtocol2::PB_RANK_ROLE> list_;
};

}  // namespace ZelvoEngine_Chat
