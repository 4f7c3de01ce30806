/*
 * Connects the online side to the game: it registers the stores for server pushes, then gives the
 * save store and the game session functions that send through the facade. Those functions can
 * outlive the facade, so they hold a handle that can be tested.
 */
#include "net/online/OnlineServices.h"

#include <memory>

#include "game/GameManager.h"
#include "net/online/SideMessage.h"
#include "store/SqlManager.h"

namespace ZelvoEngine_Chat {

OnlineServices::OnlineServices() {
    ChatManager::Init();
    RankManager::Init();
    UserManager::Init();

    // The store writes once more when it closes, which is after the scene, and so the facade, has gone.
    const auto upload = std::make_shared<SideMessage>("The save could not be uploaded to the server");
    SqlManager::SetUplink({
        .isConnected = [facade = facade_] { return facade && facade->IsConnected(); },
        .upload =
            [facade = facade_, upload](const std::string& text) {
                // The facade is not tested here, so this may run only after isConnected has
                // returned true.
                GameProtocol2::CS_UPLOAD_GAME_DATA_REQ req;
                req.set_game_data(text);
                (*upload)([&] { facade->Send().UPLOAD_GAME_DATA(req); });
            },
    });

    // Shared, so that copies of the function below use the same SideMessage.
    const auto setName = std::make_shared<SideMessage>("The role's name could not be sent to the server");
    GameLogic::GameManager::session().sendRoleName = [facade = facade_, setName](const std::string& name) {
        if (!facade) return;
        (*setName)([&] {
            GameProtocol2::CS_SET_NAME_REQ req;
            req.set_name(name);
            facade->Send().SET_NAME(req);
        });
    };
}

OnlineServices::~OnlineServices() {
    // Removes the client along with the facade, as they share the object, and the client closes
    // its link in OnDestroy.
    if (facade_) facade_->gameObject()->Destroy();
}

}  // namespace ZelvoEngine_Chat
