#include "net/online/OnlineServices.h"

#include "game/GameManager.h"
#include "store/SqlManager.h"

namespace ZelvoEngine_Chat {

OnlineServices::OnlineServices() {
    ChatManager::Init();
    RankManager::Init();
    UserManager::Init();

    // The store writes once more when it closes, which is after the scene, and so the facade, has gone.
    SqlManager::SetUplink({
        .isConnected = [facade = facade_] { return facade && facade->IsConnected(); },
        .upload =
            [facade = facade_](const std::string& text) {
                GameProtocol2::CS_UPLOAD_GAME_DATA_REQ req;
                req.set_game_data(text);
                facade->Send().UPLOAD_GAME_DATA(req);
            },
    });

    GameLogic::GameManager::session().sendRoleName = [facade = facade_](const std::string& name) {
        GameProtocol2::CS_SET_NAME_REQ req;
        req.set_name(name);
        if (facade) facade->Send().SET_NAME(req);
    };
}

OnlineServices::~OnlineServices() {
    if (facade_) facade_->gameObject()->Destroy();
}

}  // namespace ZelvoEngine_Chat
