#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/maths/Vector2Int.h"
#include "world/ai/BehaviorState.h"
#include "world/ai/StateMachine.h"

namespace ZelvoEngine::Example::Map {
namespace AI {

/// Waits for a time.
class IdleAction final : public ZelvoEngine::AI::ActionContext<GameEntity> {
public:
    IdleAction(const EntityPtr& unit, float maxTime) : ActionContext(unit), maxTime_(maxTime) {}

    void OnEnter() override;
    bool OnUpdate() override;
    std::string ToString() const override;

private:
    float curTime_ = 0;  // seconds
    float maxTime_;
};

/// Walks to a random node of the unit's map, one node a second.
class RandomMove final : public ZelvoEngine::AI::ActionContext<GameEntity> {
public:
    using ActionContext::ActionContext;

    void OnEnter() override;
    bool OnUpdate() override;

private:
    std::optional<std::vector<Vector2Int>> path_;
    std::size_t index_ = 0;
    float curTime_ = 0;  // seconds toward the next step, carried from walk to walk
};

/// Rests for two seconds.
class IdleState final : public ZelvoEngine::AI::BehaviorState {
public:
    using BehaviorState::BehaviorState;

private:
    ZelvoEngine::AI::BehaviorBuilder<GameEntity> GetBehaviorBuilder() const override;
};

/// Takes one random walk.
class TestState final : public ZelvoEngine::AI::BehaviorState {
public:
    using BehaviorState::BehaviorState;

private:
    ZelvoEngine::AI::BehaviorBuilder<GameEntity> GetBehaviorBuilder() const override;
};

}  // namespace AI

namespace AIResources {

/// A machine that lets `entity` rest and wander in turn. It starts out resting.
std::shared_ptr<ZelvoEngine::AI::StateMachine<GameEntity>> CreateMonsterAI(const EntityPtr& entity);

}  // namespace AIResources
}  // namespace ZelvoEngine::Example::Map
