/*
 * Steps a routine by polling what it last yielded and resuming it once that wait is over.
 */
#include "core/routines/Coroutine.h"

namespace ZelvoEngine {

bool Coroutine::Execute(Enumerator& body) {
    // The outer body is never resumed after this, so the nested end is its end too.
    if (auto* nested = body.Nested()) return Execute(*nested);
    if (auto* instruction = body.Instruction(); instruction && !Execute(*instruction)) return false;
    return !body.MoveNext();
}

std::shared_ptr<Coroutine> CoroutineContainer::StartCoroutine(Enumerator routine) {
    return coroutines_.emplace_back(std::make_shared<Coroutine>(std::move(routine)));
}

void CoroutineContainer::StopCoroutine(const std::shared_ptr<Coroutine>& coroutine) {
    std::erase(coroutines_, coroutine);
}

void CoroutineContainer::Update() {
    // A step may start or stop routines, so the loop needs its own list, which also keeps a
    // stopped routine alive.
    const auto running = coroutines_;
    for (const auto& coroutine : running) {
        if (coroutine->Update()) StopCoroutine(coroutine);
    }
}

}  // namespace ZelvoEngine
