#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Action.h"
#include "engine/Log.h"

/// Hands work from any thread over to one owner thread. An action that fails is logged and stops nothing.
class SyncActionContainer {
public:
    explicit SyncActionContainer(std::thread::id owner = std::this_thread::get_id(),
                                 void (*logError)(std::string_view) = Engine::Log::Error)
        : threadId_(owner), logError_(logError) {}

    /// Runs the action at once on the owner thread, and queues it on any other.
    void Post(Action action);
    template <class Callback, class State>
    void Post(Callback callback, State state) {
        Post([callback, state] { callback(state); });
    }
    /// Queues the action on every thread.
    void PostNext(Action action);

    /// Runs queued actions in order until there are none, including those queued meanwhile.
    void Update();
    /// Runs the oldest queued action. Returns whether there was one.
    bool RunOne();

private:
    std::optional<Action> Take();

    const std::thread::id threadId_;
    void (*logError_)(std::string_view);
    std::mutex mutex_;
    std::deque<Action> queue_;
};
