#pragma once

#include "core/routines/SyncActionContainer.h"
#include "engine/Service.h"
#include "engine/scene/Component.h"
#include "net/socket/Worker.h"

namespace ZelvoEngine_Chat::Net {

/// The online layer's hand-over to the main thread, together with the socket thread that feeds it.
class SyncThread : public SyncActionContainer, public Engine::Service<SyncThread> {
public:
    SyncThread();

    /// The first call, which has to come from the main thread, sets the pump up.
    static SyncThread& Instance();

    Tcp::Worker& sockets() { return sockets_; }

private:
    Tcp::Worker sockets_{*this};
};

}  // namespace ZelvoEngine_Chat::Net

/// The pump: owns the hand-over queue and drains it once a frame.
class SyncThreadMono : public Engine::Component {
public:
    /// Adds the pump to the scene unless it is there.
    static void Init();

private:
    void Update() override { syncThread_.Update(); }

    ZelvoEngine_Chat::Net::SyncThread syncThread_;
};
