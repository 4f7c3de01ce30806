#pragma once

#include "net/server/ServerBase.h"
#include "net/server/ZelvoSession.h"

namespace ZelvoEngine_Chat::Net {

/// A server of framed links that reports them and their messages through events.
class ZelvoServer : public ServerBase<ZelvoSession> {
public:
    using ServerBase::ServerBase;

    /// Also drops the listeners.
    void Close() override;

    Engine::Signal<const SessionPtr&> onConnect;
    Engine::Signal<const SessionPtr&> onDisConnect;
    Engine::Signal<const SessionPtr&, std::int32_t, std::string_view> onReceiveMessage;

private:
    void OnConnect(const SessionPtr& session) override;
    void OnDisConnect(const SessionPtr& session) override { onDisConnect.Invoke(session); }
    std::string GetMaxConnectionsTip() const override;
};

}  // namespace ZelvoEngine_Chat::Net
