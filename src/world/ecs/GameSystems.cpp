/*
 * Keeps a world's systems in the order they were added and runs one phase over them at a time,
 * with the one-second beat going to those that also implement `ISecondUpdate`.
 */
#include "world/ecs/GameSystems.h"

namespace ZelvoEngine {
namespace {

// By index, since a system may add another one.
template <class Systems, class Pass>
void RunEach(const Systems& systems, Pass pass) {
    // The size is read again on each turn, so a system added during a pass still gets its turn in
    // that pass.
    for (std::size_t i = 0; i < systems.size(); ++i) ((*systems[i]).*pass)();
}

}  // namespace

GameSystems& GameSystems::Add(std::unique_ptr<ISystem> system) {
    // This must happen before the move below empties `system`. The plain pointer stays valid
    // because `systems_` owns the object, which does not move when the vector grows.
    if (auto* timed = dynamic_cast<ISecondUpdate*>(system.get())) everySecond_.push_back(timed);
    systems_.push_back(std::move(system));
    return *this;
}

void GameSystems::Initialize() {
    RunEach(systems_, &ISystem::Initialize);
}

void GameSystems::Execute() {
    RunEach(systems_, &ISystem::Execute);
}

void GameSystems::Cleanup() {
    RunEach(systems_, &ISystem::Cleanup);
}

void GameSystems::SecondUpdate() {
    RunEach(everySecond_, &ISecondUpdate::SecondUpdate);
}

}  // namespace ZelvoEngine
