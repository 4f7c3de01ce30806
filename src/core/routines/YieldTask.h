#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <string>

#include "core/services/Debug.h"
#include "engine/scene/Routine.h"

/// Lets a routine wait for work on another thread.
template <class T = void>
class YieldTask : public Engine::Wait {
public:
    explicit YieldTask(std::shared_future<T> task) : task_(std::move(task)) {}

    /// Starts to watch the task. Until then it does not count as complete.
    void Run() { isWatching_ = true; }

    bool IsComplete() const {
        return isWatching_ && task_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool IsOver() const override { return IsComplete(); }

    /// The failure of a complete task, or null.
    std::exception_ptr error() const {
        try {
            if (IsComplete()) task_.get();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }

    /// An empty value unless the task has succeeded.
    T result() const { return IsComplete() && !error() ? task_.get() : T(); }

private:
    std::shared_future<T> task_;
    bool isWatching_ = false;
};

namespace ZelvoEngine::TaskTools {

/// Hands the task's result to `callback` on another thread, or logs its failure. Dropping the returned
/// future waits for that to happen.
template <class T, class Callback>
[[nodiscard]] std::future<void> Wait(std::shared_future<T> task, Callback callback) {
    return std::async(std::launch::async, [task, callback] {
        try {
            task.get();
        } catch (const std::exception& error) {
            return Debug::LogError(std::string("Task faulted: ") + error.what(), true);
        }
        callback(task.get());
    });
}

}  // namespace ZelvoEngine::TaskTools
