#pragma once

#include <memory>
#include <vector>

#include "core/routines/Enumerator.h"

namespace ZelvoEngine {

/// One running routine of the world map. Unlike the engine's routines, it ends when a nested routine ends.
class Coroutine {
public:
    explicit Coroutine(Enumerator body) : routine(std::move(body)) {}

    /// Each takes one step and returns whether the end is reached.
    bool Update() { return Execute(routine); }
    static bool Execute(Enumerator& body);
    static bool Execute(YieldInstruction& instruction) { return instruction.Update(); }

    Enumerator routine;
};

/// The routines of one entity, in the order in which they were started.
class CoroutineContainer {
public:
    /// The routine takes its first step in the next `Update`.
    std::shared_ptr<Coroutine> StartCoroutine(Enumerator routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& coroutine);
    void StopAllCoroutines() { coroutines_.clear(); }

    /// Steps the routines that are running at this moment, even one that an earlier one stops.
    void Update();

    bool IsEmpty() const { return coroutines_.empty(); }

private:
    std::vector<std::shared_ptr<Coroutine>> coroutines_;
};

}  // namespace ZelvoEngine
