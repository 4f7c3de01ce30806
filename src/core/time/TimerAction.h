#pragma once

#include <utility>

#include "engine/Action.h"

namespace ZelvoEngine {

/// An action that repeats every `period` seconds of the time that it is fed.
class TimerAction {
public:
    TimerAction(float period, Action action) : period_(period), action_(std::move(action)) {}

    /// Fires at most once; later calls catch up after a long step.
    void Update(float deltaTime) {
        curTime_ += deltaTime;
        if (curTime_ < period_) return;
        curTime_ -= period_;
        action_();
    }

private:
    float period_;
    float curTime_ = 0;
    Action action_;
};

}  // namespace ZelvoEngine

namespace GameLogic {

using TimerAcion = ZelvoEngine::TimerAction;

}  // namespace GameLogic
