/*
 * Queues actions under a mutex and runs them through the log's guard, one at a time in the order
 * of posting.
 */
#include "core/routines/SyncActionContainer.h"

void SyncActionContainer::Post(Action action) {
    if (std::this_thread::get_id() == threadId_) {
        Engine::Log::Guard(action, logError_);
    } else {
        PostNext(std::move(action));
    }
}

void SyncActionContainer::PostNext(Action action) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(action));
}

void SyncActionContainer::Update() {
    while (RunOne()) {
    }
}

bool SyncActionContainer::RunOne() {
    // The lock is released before the action runs, since an action that posts to this queue would
    // otherwise deadlock.
    const auto action = Take();
    if (action) Engine::Log::Guard(*action, logError_);
    return action.has_value();
}

std::optional<Action> SyncActionContainer::Take() {
    const std::scoped_lock lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    auto action = std::move(queue_.front());
    queue_.pop_front();
    return action;
}
