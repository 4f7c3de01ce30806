#pragma once

#include <vector>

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
    ~OnlineStore() {
        for (const auto& remove : removers_) remove();
    }

    /// Registers the handler of a push for as long as the store lives.
    template <class Push>
    static void Listen(void (T::*handler)(const Push&)) {
        T& store = T::Current();
        store.removers_.push_back(NetManager::I()->Receive().Regist(&store, handler));
    }

private:
    std::vector<Action> removers_;
};

}  // namespace ZelvoEngine_Chat
