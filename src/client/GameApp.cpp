#include "client/GameApp.h"

#include "client/audio/GameAudio.h"
#include "engine/Log.h"
#include "engine/devices/Input.h"
#include "engine/view/Screen.h"
#include "game/GameManager.h"
#include "store/SqlManager.h"

using Engine::Log::Info;
using ZelvoEngine_Chat::NetCode;

void GameApp::SetFrame() {
    auto& screen = Engine::Screen::Current();
    if (screen.refreshRate < FrameRate) return;
    screen.vSyncCount = screen.refreshRate / FrameRate;
    screen.targetFrameRate = FrameRate;
}

void GameApp::GoOnline() {
    auto& online = netManager();
    online.SetAutoConnect(true);
    online.RegistNetEvent([self = Engine::Handle(this)](NetCode code) {
        if (self) self->OnNetEvent(code);
    });
    online.Connect();

    registrations_.Keep(online.Receive().Regist(this, &GameApp::McCsLogin));
    registrations_.Keep(online.Receive().Regist(McCsSetName));
    registrations_.Keep(online.Receive().Regist(McCsUploadGameData));
}

void GameApp::Start() {
    InvokeRepeating(SecondUpdate, 0, 1);
}

void GameApp::Update() {
    GameLogic::GameManager::Update();
    if (Engine::Input::GetMouseButtonDown(0)) GameAudio::PlayMouseDown();
}

void GameApp::SecondUpdate() {
    GameLogic::GameManager::SecondUpdate();
}

void GameApp::OnNetEvent(NetCode code) {
    switch (code) {
        case NetCode::OnConnectComplete: return OnConnectComplete();
        case NetCode::OnServerFull: return Info("服务器爆满");
        case NetCode::OnAutoConnect: return Info("正在重新连接服务器");
        case NetCode::OnDisConnect:
        case NetCode::OnReceiveHeartbeat: return;
    }
}

void GameApp::OnConnectComplete() {
    if (!netManager().IsConnected()) return Info("连接服务器失败");
    Info("连接服务器成功");

    const auto relogin = reloginAction_;
    Info(std::string("正在重新登录:") + (relogin ? "Action" : ""));
    if (relogin) relogin();
}

void GameApp::McCsLogin(const GameProtocol2::CS_LOGIN_RSP& rsp) {
    isLogin_ = rsp.ret() == 0;
}

void GameApp::McCsSetName(const GameProtocol2::CS_SET_NAME_RSP& rsp) {
    Info(Protocol::ToJson(rsp));
}

void GameApp::McCsUploadGameData(const GameProtocol2::CS_UPLOAD_GAME_DATA_RSP& rsp) {
    if (rsp.ret() == 0) SqlManager::UpdateDataTime();
}
