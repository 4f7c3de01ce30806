#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace Engine {

/// A list of listeners. They run in the order in which they were added, and may change the list as they do.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        if (listener) listeners_.emplace(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(ListenerId id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace Engine
