#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

namespace Engine {

/// A started routine together with the routines nested in it, and what the innermost one waits for.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    bool IsOver() const { return isOver_; }
    void Stop() { isOver_ = true; }

    /// Runs on to the next wait if the present one is over. A failure is logged and ends the run.
    void Step();
    void Suspend(Routine::Frame frame, const Wait& wait);

private:
    Routine routine_;
    Routine::Frame innermost_;
    const Wait* wait_ = nullptr;  // Lives in the innermost frame.
    std::int64_t waitFrame_ = 0;
    bool isOver_ = false;
};

}  // namespace Engine
