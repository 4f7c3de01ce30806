/*
 * Sets up the hand-over queue on first use, inside a scene object that survives scene changes.
 */
#include "net/socket/SyncThread.h"

#include "engine/scene/GameObject.h"
#include "protocol/OnlineDebug.h"

namespace ZelvoEngine_Chat::Net {

// The id is that of the constructing thread, hence the rule about the first `Instance` call.
SyncThread::SyncThread() : SyncActionContainer(std::this_thread::get_id(), Debug::Error) {}

SyncThread& SyncThread::Instance() {
    SyncThreadMono::Init();
    return Current();
}

}  // namespace ZelvoEngine_Chat::Net

void SyncThreadMono::Init() {
    if (ZelvoEngine_Chat::Net::SyncThread::Exists()) return;
    const auto object = Engine::GameObject::Create("SyncThreadMono");
    object->DontDestroyOnLoad();
    object->AddComponent<SyncThreadMono>();
}
