/*
 * Puts the client and its facade on one game object and forwards the facade's calls to the client.
 */
#include "net/online/NetManager.h"

#include "net/online/GameClient.h"

namespace ZelvoEngine_Chat {

Engine::Handle<NetManager> NetManager::Create() {
    const auto object = Engine::GameObject::Create("OnlineClient");
    // Added before the facade, whose OnAwake looks for the client on the same object.
    const auto client = object->AddComponent<GameClient>();
    client->isYun = true;
    client->port = GameSettings::Current().serverPort;
    return object->AddComponent<NetManager>();
}

const SendHandler& NetManager::Send() const {
    return client_->Send();
}

ReceiveHandle& NetManager::Receive() const {
    return client_->Receive();
}

bool NetManager::IsConnected() const {
    return client_->IsConnected();
}

std::uint32_t NetManager::delayTime() const {
    return client_->delayTime();
}

void NetManager::SetAutoConnect(bool state) const {
    client_->SetAutoConnect(state);
}

GameClient& NetManager::client() const {
    return *client_;
}

void NetManager::OnAwake() {
    client_ = gameObject()->GetComponent<GameClient>();
    // Holds a handle instead of a bare pointer, so an event that comes after the facade has gone
    // is ignored.
    client_->netEvent.AddListener([self = Engine::Handle(this)](NetCode event) {
        if (!self) return;
        // Copied first, since the listener may call RegistNetEvent and replace the function that
        // is running.
        if (const auto action = self->netEventAction_) action(event);
    });
}

}  // namespace ZelvoEngine_Chat
