/*
 * Points the shared online client at a chat server, then opens the chat on it.
 */
#include "scenes/chat/ChatScenes.h"

#include "net/online/GameClient.h"
#include "net/online/NetManager.h"
#include "scenes/Backdrop.h"
#include "scenes/Hotkey.h"
#include "scenes/chat/ChatApp.h"
#include "scenes/chat/ChatRelay.h"

namespace {

void AimAtChatServer(const SceneOptions& options) {
    auto& client = ZelvoEngine_Chat::NetManager::I()->client();
    client.isYun = false;
    // Without a given port, a relay is created and asked for its port at once, so its server has
    // to be running when AddComponent returns.
    client.port = options.port ? *options.port
                               : Engine::GameObject::Create("ChatRelay")->AddComponent<ChatRelay>()->Port();
}

void LinkToChatServer() {
    auto& app = ZelvoEngine_Chat::NetManager::I()->client();
    // Pressing C again while the client is not idle does nothing.
    if (app.client.IsIdle()) app.ConnectAsync();
}

}  // namespace

void OpenChatApp(const SceneOptions& options) {
    const auto stage = PlaceOnBackdrop<ChatApp>()->gameObject();
    AimAtChatServer(options);
    stage->AddComponent<Hotkey>('C', LinkToChatServer);
    stage->AddComponent<Hotkey>('E', ChatApp::EnterGame);
}

void OpenChatPage(const SceneOptions& options) {
    AimAtChatServer(options);
    LinkToChatServer();
    ChatApp::EnterGame();
}
