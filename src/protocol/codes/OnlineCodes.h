#pragma once

#include "protocol/GameProtocol2.pb.h"
#include "protocol/codes/CodeTable.h"

// The codes of GameProtocol2.proto. The sender and the receive table follow from these lists.

// clang-format off
#define ONLINE_REQUESTS(X) \
    X(LOGIN) \
    X(UPLOAD_GAME_DATA) \
    X(CHAT) \
    X(SET_NAME) \
    X(CLEAR_DATA) \
    X(RANK_BATTLE) \
    X(RANK_BATTLE_OVER) \
    X(RANK_GET_RANDOM_TARGET)

#define ONLINE_PUSHES(X) \
    X(SYNC_ALL_DATA) \
    X(SYNC_CHAT_MESSAGE) \
    X(SYNC_RANK_ROLE_MESSAGE) \
    X(SYNC_USER)
// clang-format on

namespace GameProtocol2 {

ONLINE_REQUESTS(PROTOCOL_DECLARE_REQUEST)
ONLINE_PUSHES(PROTOCOL_DECLARE_PUSH)

const Protocol::CodeTable& Codes();

/// The schema at run time.
struct GameProtocol2Reflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

}  // namespace GameProtocol2
