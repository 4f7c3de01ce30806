#pragma once

#include "core/events/Registrations.h"
#include "core/services/MonoSingleton.h"
#include "net/online/NetManager.h"

/// The entry object of the scene. It drives the local session every frame and every second, and follows the
/// link to the online server. `ClientServices` creates it.
class GameApp : public MonoSingleton<GameApp> {
public:
    static constexpr int FrameRate = 60;

    /// Asks for `FrameRate`, unless the display is slower than that.
    static void SetFrame();

    static ZelvoEngine_Chat::NetManager& netManager() { return *ZelvoEngine_Chat::NetManager::I(); }

    /// Whether the player is logged in to the online server, and the link is up.
    bool IsLogin() const { return isLogin_ && netManager().IsConnected(); }
    /// What to run whenever the link has been made anew.
    static void SetReloginAction(Action action) { I()->reloginAction_ = std::move(action); }

    /// Subscribes to the link's events and to the replies that concern no page, and asks for the link.
    void GoOnline();

private:
    void Start() override;
    void Update() override;
    static void SecondUpdate();

    void OnNetEvent(ZelvoEngine_Chat::NetCode code);
    void OnConnectComplete();
    void McCsLogin(const GameProtocol2::CS_LOGIN_RSP& rsp);
    static void McCsSetName(const GameProtocol2::CS_SET_NAME_RSP& rsp);
    static void McCsUploadGameData(const GameProtocol2::CS_UPLOAD_GAME_DATA_RSP& rsp);

    bool isLogin_ = false;
    Action reloginAction_;
    Registrations registrations_;
};
