/*
 * Scripts the online side for random play: fixed replies for login, target list and battle result,
 * and the game's own save as the opponent's data. The replies are registered before connecting,
 * then the login is sent and the player's ranked state is pushed.
 */
#include "ui/soak/RankedServer.h"

#include "store/SqlManager.h"

RankedServer::RankedServer() {
    namespace Online = GameProtocol2;
    const std::string ranking = R"(rank_roles { guid: 1 name: '林远' lv: 1 score: 1000 }
                                   rank_roles { guid: 2 name: '白云' lv: 45 score: 1200 }
                                   rank_roles { guid: 3 name: '青山道人' lv: 12 score: 980 })";

    peer_.Answer<Online::CS_LOGIN_RSP>("type: 2 pas: 'issued'");
    peer_.Answer<Online::CS_RANK_GET_RANDOM_TARGET_RSP>(ranking);
    peer_.Answer<Online::CS_RANK_BATTLE_OVER_RSP>("score: 1010 target_score: 1190");
    peer_.On<Online::CS_RANK_BATTLE_REQ>([](const auto&) {
        auto rsp = ScriptedPeer::Make<Online::CS_RANK_BATTLE_RSP>("encrypted: 'ticket' seed: 7 score: 1200");
        // Fetched at each request, so the opponent matches the save as it is then.
        rsp.set_data(SqlManager::Test_GetJson());
        return rsp;
    });

    peer_.Connect();
    ZelvoEngine_Chat::NetManager::I()->Send().LOGIN(ScriptedPeer::Make<Online::CS_LOGIN_REQ>("type: 2"));
    peer_.Push<Online::SYNC_ALL_DATA>("user { guid: 1 rank_count: 10 rank_score: 1000 }" + ranking);
    // Works through the exchange before the constructor returns.
    Settle();
}
