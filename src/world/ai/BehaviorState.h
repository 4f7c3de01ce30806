#pragma once

#include "world/ai/BehaviorBuilder.h"
#include "world/ai/FSMState.h"
#include "world/ecs/EntitySet.h"

namespace ZelvoEngine::AI {

/// A state whose work is a behaviour tree. Every visit runs the tree from its start.
class BehaviorState : public FSMState<GameEntity> {
public:
    using FSMState::FSMState;

    void Enter() override { root().Reset(); }
    bool Update() override { return root().Tick() != BehaviourStatus::Running; }
    std::string ToString() const override { return root().ToString(); }

protected:
    virtual BehaviorBuilder<GameEntity> GetBehaviorBuilder() const = 0;

private:
    // Built on first use, because the constructor cannot yet reach the derived class's builder.
    BehaviorNode& root() const {
        if (!root_) root_ = GetBehaviorBuilder().ToBehaviorNode();
        return *root_;
    }

    mutable std::shared_ptr<BehaviorNode> root_;
};

}  // namespace ZelvoEngine::AI
