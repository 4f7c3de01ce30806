#pragma once

#include "core/routines/SyncActionContainer.h"
#include "engine/Service.h"

namespace ZelvoEngine {

/// The hand-over to the main thread that the world map's tick drains.
class ThreadSynchronizationContext : public SyncActionContainer,
                                     public Engine::Service<ThreadSynchronizationContext> {
public:
    using SyncActionContainer::SyncActionContainer;

    static ThreadSynchronizationContext& Instance() { return Current(); }
};

}  // namespace ZelvoEngine
