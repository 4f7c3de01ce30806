#pragma once

#include "core/events/Registrations.h"
#include "engine/Service.h"
#include "net/online/NetManager.h"

namespace ZelvoEngine_Chat {

/// The most characters that are kept of another player's name.
inline constexpr std::size_t MaxNameLength = 64;

/// The base of a service that keeps what the online server pushes.
template <class T>
class OnlineStore : public Engine::Service<T> {
protected:
    OnlineStore() = default;

    /// Registers the handler of a push for as long as the store lives.
    template <class Push>
    static void Listen(void (T::*handler)(const Push&)) {
        T& store = T::Current();
        store.registrations_.Keep(NetManager::I()->Receive().Regist(&store, handler));
    }

private:
    Registrations registrations_;
};

}  // namespace ZelvoEngine_Chat
