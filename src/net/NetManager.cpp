#include "net/NetManager.h"

#include "game/GameManager.h"

using GameLogic::GameManager;

NetManager::NetManager() {
    GameManager::session().BindReceiveEvent(std::bind_front(&ReceiveHandle::OnReceive, &receive_));
}

NetManager::~NetManager() {
    if (GameManager::Exists()) GameManager::session().BindReceiveEvent({});
}

void NetManager::Send(GameProtocol::MESSAGE_CODE opcode, const Protocol::Message* message) {
    GameManager::session().ReceiveMessage(opcode, Protocol::Encode(message));
}
