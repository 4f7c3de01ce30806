/*
 * Opens the online link and turns its events into tips for the player. Start registers the
 * listener before it connects, so that the outcome of the first attempt is reported too.
 */
#include "scenes/chat/ChatApp.h"

#include "ui/framework/UIManager.h"
#include "ui/pages/legacy/ChatPage.h"
#include "ui/pages/login/LoginPage.h"

using ZelvoEngine_Chat::NetCode;

void ChatApp::EnterGame() {
    UIManager::SetConstPage<ChatPage>();
}

void ChatApp::Start() {
    auto& online = BasePage::netManager();
    online.RegistNetEvent([self = Engine::Handle(this)](NetCode code) {
        if (self) self->OnNetEvent(code);
    });
    online.Connect([](bool isConnected) {
        if (isConnected) UIManager::SetConstPage<LoginPage>();
    });
}

void ChatApp::OnNetEvent(NetCode code) const {
    switch (code) {
        case NetCode::OnConnectComplete:
            // A completed attempt may have failed, so the link's state decides which tip is shown.
            if (!BasePage::netManager().IsConnected()) return UIManager::CommonTip("连接服务器失败", TipTime);
            UIManager::CommonTip("连接服务器成功", TipTime);
            // Runs a copy, so the action may set a new relogin action while it is running.
            if (const auto relogin = reloginAction_) relogin();
            return;
        case NetCode::OnAutoConnect: return UIManager::CommonTip("正在重新连接服务器", TipTime);
        case NetCode::OnServerFull: return UIManager::CommonTip("服务器爆满", TipTime);
        case NetCode::OnDisConnect:
        case NetCode::OnReceiveHeartbeat: return;
    }
}
