/*
 * Turns the events of single sessions into events of the whole server.
 */
#include "net/server/ZelvoServer.h"

namespace ZelvoEngine_Chat::Net {

void ZelvoServer::Close() {
    // The links stay open after this, but with the listeners dropped below, what they still
    // deliver reaches nobody.
    ServerBase::Close();
    onConnect.RemoveAllListeners();
    onDisConnect.RemoveAllListeners();
    onReceiveMessage.RemoveAllListeners();
}

void ZelvoServer::OnConnect(const SessionPtr& session) {
    // Hooked up before `onConnect` goes out, so messages are already passed on when its listeners
    // run.
    session->OnReceiveMessage.AddListener(
        Forward(session, [this](const auto& from, auto opcode, auto message) {
            onReceiveMessage.Invoke(from, opcode, message);
        }));
    onConnect.Invoke(session);
}

std::string ZelvoServer::GetMaxConnectionsTip() const {
    return PackTools::PackMessage(ZelvoCommon::MaxConnectionsTip, {});
}

}  // namespace ZelvoEngine_Chat::Net
